#!/usr/bin/env bash
# Runs the start-up benchmark (and the details window's memory benchmark) on a
# real X server: Xvfb on a free display with openbox, as the end-to-end test
# does. Each start runs in a fresh process, with 0 and 1,500 designs, RUNS
# times each (default 5). Every process started here ends with the script.
# usage: startup.sh BUILD_DIR [RUNS]
set -u
bench=$(cd "$1/bench" && pwd)
runs=${2:-5}
work=$(mktemp -d "${TMPDIR:-/tmp}/tolvane-startup-XXXXXX")
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
for tool in Xvfb openbox xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (packages xvfb, openbox, xdotool)" >&2; exit 1; }
done

exec 3<> "$work/display"
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
HOME="$work" openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.05; done
sleep 0.5

for designs in 0 1500; do
    for _ in $(seq "$runs"); do "$bench/startup_bench" "$designs" 2>/dev/null; done
done
"$bench/details_memory_bench" 2>/dev/null
