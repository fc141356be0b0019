#!/usr/bin/env bash
# Builds Tolvane with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# every test headless: the unit and window tests (offscreen), a short fuzzing
# run (fuzz/run.sh, in its own clang build folder build-fuzz/), and the
# end-to-end test in a real X server. The benchmarks are built, not run.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/scripts/common.sh"
need_packages build-essential cmake qt6-base-dev libgl1-mesa-dev libxcb1-dev fonts-liberation libgtest-dev libbenchmark-dev \
    clang libclang-rt-14-dev xvfb xauth x11-utils openbox xdotool imagemagick

build="$top/build-test"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DTOLVANE_SANITIZE=ON \
    -DTOLVANE_TESTS=ON -DTOLVANE_BENCH=ON >/dev/null
cmake --build "$build" -j"$JOBS"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$top/tests/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
bash "$top/fuzz/run.sh"
cd "$build"
ctest -j"$JOBS" --output-on-failure
