#!/usr/bin/env bash
# Runs the desktop tests on a desktop of their own: Xvfb at 1024 x 740 with
# openbox (see tests/support/xsession.sh). usage: run.sh TEST_BINARY [gtest args]
set -u
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/tolvane-desktop-XXXXXX")
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
. "$here/../support/xsession.sh"
start_xsession 1024x740 "$work" || exit 1
binary=$1
shift
( cd "$work" && HOME="$work" timeout 170 "$binary" "$@" )
