#!/usr/bin/env bash
# Builds Tolvane and starts it on a demo Mek folder (written by our fixture
# writer into demo/): the program works on the folder that holds it, so the
# program file is copied there, as a player copies it into the game's mech folder.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/scripts/common.sh"
need_packages build-essential cmake qt6-base-dev libgl1-mesa-dev libxcb1-dev fonts-liberation
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "The demo opens Tolvane's windows: run it in a graphical session (DISPLAY is not set)." >&2
    exit 1
fi

cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVANE_TESTS=OFF -DTOLVANE_BENCH=OFF >/dev/null
cmake --build "$top/build" -j"$JOBS" --target tolvane mekdemo
rm -rf "$top/demo"
"$top/build/tools/mekfixture/mekdemo" "$top/demo"
cp "$top/build/app/tolvane" "$top/demo/"
echo "Starting Tolvane in $top/demo"
exec "$top/demo/tolvane" "$@"
