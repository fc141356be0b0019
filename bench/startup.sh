#!/usr/bin/env bash
# Runs the start-up benchmark (and the details window's memory benchmark) on a
# real X server: Xvfb on a free display with openbox (tests/support/xsession.sh).
# Each start runs in a fresh process, with 0 and 1,500 designs, RUNS times each
# (default 5). Every process started here ends with the script.
# usage: startup.sh BUILD_DIR [RUNS]
set -u
bench=$(cd "$1/bench" && pwd)
runs=${2:-5}
. "$(dirname "$0")/../tests/support/xsession.sh"
new_workdir startup
start_xsession 1280x900 || exit 1

for designs in 0 1500; do
    for _ in $(seq "$runs"); do "$bench/startup_bench" "$designs" 2>/dev/null; done
done
"$bench/details_memory_bench" 2>/dev/null
