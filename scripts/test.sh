#!/usr/bin/env bash
# Builds Tolvane with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# every test headless: the unit and window tests (offscreen), a short fuzzing
# run, and the end-to-end test in a real X server.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/scripts/common.sh"
need_packages build-essential cmake qt6-base-dev libgl1-mesa-dev libxcb1-dev fonts-liberation libgtest-dev libbenchmark-dev \
    clang libclang-rt-14-dev xvfb xauth x11-utils openbox xdotool imagemagick

build="$top/build-test"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DTOLVANE_SANITIZE=ON >/dev/null
cmake --build "$build" -j"$(nproc)"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$top/tests/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
if [ -x "$top/fuzz/run.sh" ] || [ -f "$top/fuzz/run.sh" ]; then
    bash "$top/fuzz/run.sh"
fi
cd "$build"
ctest -j"$(nproc)" --output-on-failure
