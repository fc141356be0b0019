# A desktop of our own for a test or benchmark run: an X server (Xvfb) on a
# free display with the openbox window manager. Source it, then call
#   new_workdir NAME             a scratch folder in $work, removed at exit, with
#                                every process in the array `pids` ended then
#   start_xsession WIDTHxHEIGHT  exports DISPLAY; Xvfb and openbox join `pids`
new_workdir() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/tolvane-$1-XXXXXX")
    pids=()
    trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; wait 2>/dev/null; rm -rf "$work"' EXIT
}

start_xsession() {
    local size=$1
    for tool in Xvfb openbox xdotool; do
        command -v "$tool" >/dev/null || { echo "$tool is missing (packages xvfb, xauth, openbox, xdotool)" >&2; return 1; }
    done
    # Xvfb picks a free display number and writes it to fd 3.
    exec 3<> "$work/display"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
    [ -s "$work/display" ] || { echo "Xvfb did not start" >&2; return 1; }
    export DISPLAY=":$(head -n1 "$work/display")"
    unset WAYLAND_DISPLAY
    export QT_QPA_PLATFORM=xcb
    HOME="$work" openbox >"$work/openbox.log" 2>&1 &
    pids+=($!)
    # The manager is up once it has announced what it supports.
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.05
    done
    sleep 0.3
}
