#!/usr/bin/env bash
# Builds the details fuzzer with clang's libFuzzer and sanitizers and runs it a
# bounded number of times from a seed corpus that the fixture writer makes.
# Exits non-zero when the build fails or the fuzzer finds a crash.
#
#   bash fuzz/run.sh [build-folder]      (default: <repo>/build-fuzz)
#   FUZZ_RUNS=100000 bash fuzz/run.sh    (more runs)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/.." && pwd)
build=${1:-$root/build-fuzz}
runs=${FUZZ_RUNS:-20000}
cxx=${CXX_FUZZ:-clang++}

mkdir -p "$build"
build=$(cd "$build" && pwd)
common=(-std=c++20 -g -O2 -Wall -Wextra -I"$root" -I"$root/tools/mekfixture")

echo "fuzz: building in $build"
"$cxx" "${common[@]}" -o "$build/make_seeds" \
    "$here/make_seeds.cpp" "$root/tools/mekfixture/mekfixture.cpp"
"$cxx" "${common[@]}" -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -o "$build/fuzz_details" \
    "$here/fuzz_details.cpp" \
    "$root/details/record.cpp" "$root/details/itemtable.cpp" \
    "$root/details/locations.cpp" "$root/details/limits.cpp" \
    "$root/mekscheme/chassis.cpp" \
    "$root/platform/fileapi.cpp" "$root/mainwindow/namescan.cpp"

seeds="$build/seeds"
corpus="$build/corpus"
rm -rf "$seeds" "$corpus"
mkdir -p "$corpus"
"$build/make_seeds" "$seeds"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tolvane-fuzz-XXXXXX")
trap 'rm -rf "$scratch"' EXIT

echo "fuzz: $runs runs"
TOLVANE_FUZZ_DIR="$scratch" "$build/fuzz_details" \
    -runs="$runs" -max_len=1100 -seed=1 -timeout=10 \
    -artifact_prefix="$build/" "$corpus" "$seeds"
echo "fuzz: no crash in $runs runs"
