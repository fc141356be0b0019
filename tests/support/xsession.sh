# A desktop of our own for a test run: an X server (Xvfb) on a free display
# with the openbox window manager. Source it, then call
#   start_xsession WIDTHxHEIGHT WORKDIR
# which exports DISPLAY and adds the two processes to the array `pids`, which
# the caller ends when it is done (e.g. in an EXIT trap).
start_xsession() {
    local size=$1 work=$2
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
