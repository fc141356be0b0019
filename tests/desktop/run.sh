#!/usr/bin/env bash
# Runs the desktop tests on a desktop of their own: Xvfb at 1024 x 740 with
# openbox (see tests/support/xsession.sh). usage: run.sh TEST_BINARY [gtest args]
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../support/xsession.sh"
new_workdir desktop
start_xsession 1024x740 || exit 1
binary=$1
shift
( cd "$work" && HOME="$work" timeout 170 "$binary" "$@" )
