#!/usr/bin/env bash
# Builds the details fuzzer (CMake target fuzz_details, from the program's own
# libraries) with clang's libFuzzer and sanitizers in a build folder of its
# own, and runs it a bounded number of times from a seed corpus that the
# fixture writer makes. Exits non-zero when the build fails or the fuzzer
# finds a crash (the crashing input is saved in the build folder).
#
#   bash fuzz/run.sh [build-folder]      (default: <repo>/build-fuzz)
#   FUZZ_RUNS=100000 bash fuzz/run.sh    (more runs)
#   JOBS=4 bash fuzz/run.sh              (build with 4 jobs; default: all cores)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/.." && pwd)
build=${1:-$root/build-fuzz}
runs=${FUZZ_RUNS:-20000}
cxx=${CXX_FUZZ:-clang++}
jobs=${JOBS:-$(nproc)}

mkdir -p "$build"
build=$(cd "$build" && pwd)

echo "fuzz: building in $build"
cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTOLVANE_FUZZ=ON -DTOLVANE_SANITIZE=ON -DTOLVANE_TESTS=OFF -DTOLVANE_BENCH=OFF >/dev/null
cmake --build "$build" -j"$jobs" --target fuzz_details make_seeds

seeds="$build/seeds"
corpus="$build/corpus"
rm -rf "$seeds" "$corpus"
mkdir -p "$corpus"
"$build/fuzz/make_seeds" "$seeds"

# Each fuzzing process makes its own scratch folder in here; all go with it.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tolvane-fuzz-XXXXXX")
trap 'rm -rf "$scratch"' EXIT

echo "fuzz: $runs runs"
# -max_len past the main window's 1,000-byte buffer, so its reader meets longer files.
TOLVANE_FUZZ_DIR="$scratch" "$build/fuzz/fuzz_details" \
    -runs="$runs" -max_len=4096 -seed=1 -timeout=10 \
    -artifact_prefix="$build/" "$corpus" "$seeds"
echo "fuzz: no crash in $runs runs"
