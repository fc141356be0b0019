#!/usr/bin/env bash
# The end-to-end run: a fresh Mek folder written by the fixture writer, the
# program copied into it and started there under Xvfb with openbox, played by
# the scripted player (e2e_main.cpp) with real X input; then the plain program
# once more, started and closed from outside. Every process started here is
# ended when the script ends, also when a step fails.
# usage: run.sh BUILD_DIR
set -u
build=$(cd "$1" && pwd)
shots="$build/e2e-screenshots"
fail() { echo "e2e FAILED: $*" >&2; exit 1; }

command -v import >/dev/null || fail "import is missing (package imagemagick)"
. "$(dirname "$0")/../support/xsession.sh"
new_workdir e2e
start_xsession 1280x900 || fail "no desktop"

# ---- the player: the program with a scripted user ----
mek="$work/mek"
"$build/tools/mekfixture/mekdemo" "$mek" >/dev/null || fail "could not write the Mek folder"
cp "$build/tests/e2e/tolvane_e2e" "$mek/"
rm -rf "$shots"; mkdir -p "$shots"
( cd "$work" && exec timeout 90 "$mek/tolvane_e2e" "$build" ) &
player=$!
pids+=($player)
wait $player
rc=$?
[ -f "$build/e2e-result.txt" ] || fail "the player wrote no result (exit $rc)"
if ! grep -qx PASS "$build/e2e-result.txt"; then
    cat "$build/e2e-result.txt" >&2
    fail "the player found faults"
fi
[ $rc -eq 0 ] || fail "the program did not end cleanly after File, Exit (exit $rc)"
expected="drw00usr.mek frm00usr.mek frm01usr.mek frm02usr.mek frm03usr.mek jnr00plr.mek mdg00usr.mek mdg01usr.mek mdg02usr.mek mdg03usr.mek nva00usr.mek smn00plr.mek stm00usr.mek tbr00usr.mek tbr02plr.mek tolvane_e2e whk00usr.mek"
got=$(cd "$mek" && ls | sort | tr '\n' ' ' | sed 's/ $//')
[ "$got" = "$expected" ] || fail "the folder after the run: $got"

# ---- the plain program: splash, main window, closed from outside ----
mek2="$work/mek2"
"$build/tools/mekfixture/mekdemo" "$mek2" >/dev/null
cp "$build/app/tolvane" "$mek2/"
before=$(cd "$mek2" && ls | sort | md5sum)
( cd / && exec timeout 60 "$mek2/tolvane" ) &
prog=$!
pids+=($prog)
xdotool search --sync --limit 1 --name '^Form2$' >/dev/null || fail "no splash"
win=$(timeout 20 xdotool search --sync --limit 1 --name '^Ordvale Tolvane Version  0\.02\.0000 Beta$') || fail "no main window"
import -window root "$shots/90-plain-program.png"
xdotool windowactivate --sync "$win" key alt+F4
for _ in $(seq 100); do kill -0 $prog 2>/dev/null || break; sleep 0.05; done
kill -0 $prog 2>/dev/null && fail "the program did not end when its main window was closed"
after=$(cd "$mek2" && ls | sort | md5sum)
[ "$before" = "$after" ] || fail "closing the program changed the folder"

echo "e2e passed; screenshots in $shots"
