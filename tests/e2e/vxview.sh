#!/usr/bin/env bash
# vxview end to end on a real X server: Xvfb with openbox, vxview on a copy of a demo window's
# description. A save that changes the window's size and caption shows on the X server; a save
# that does not read leaves the window up and reports line and column; SIGTERM ends it with 143;
# a missing file ends it with 2. Everything started here is stopped on the way out.
set -uo pipefail
vxview=${1:?usage: vxview.sh path/to/vxview path/to/demo/forms}
forms=${2:?usage: vxview.sh path/to/vxview path/to/demo/forms}
source "$(dirname "$0")/xsession.sh"
require_tools Xvfb openbox xdotool
work=$(mktemp -d)
on_exit() { rm -rf "$work"; }
fail() { echo "FAIL: $*"; [ -f "$work/err" ] && sed 's/^/  stderr: /' "$work/err"; exit 1; }
# Polls (every 0.1 s, at most $2 s) until the command $1 succeeds.
within() {
  for _ in $(seq $(($2 * 10))); do eval "$1" && return 0; sleep 0.1; done
  eval "$1"
}

# A missing file: code 2 at once, with a line saying so.
"$vxview" "$work/none.vxform" 2>"$work/err"
[ $? -eq 2 ] || fail "a missing file did not end with code 2"
grep -q "none.vxform: no such file" "$work/err" || fail "no message for a missing file"

start_x_session

# The copy sits beside the demo's art, so that its art references resolve as in the tree.
mkdir "$work/forms"
ln -s "$(cd "$forms/../art" && pwd)" "$work/art"
file="$work/forms/about.vxform"
cp "$forms/TfrmAbout.vxform" "$file"
SDL_AUDIODRIVER=dummy "$vxview" "$file" 2>"$work/err" &
pid=$!
pids+=($pid)
win=$(timeout 10 xdotool search --sync --onlyvisible --pid "$pid" | head -1)
[ -n "$win" ] || fail "no window of vxview"
eval "$(xdotool getwindowgeometry --shell "$win")"
echo "window $win at $X,$Y (${WIDTH}x${HEIGHT})"
[ "$WIDTH" -eq 293 ] || fail "the window is $WIDTH wide, the description says 293"
x0=$X y0=$Y

# A save that changes the window: a new window of the new size and caption, where the old was.
sed -e 's/ClientWidth = 293/ClientWidth = 401/' -e 's/Position = poScreenCenter/Caption = '"'"'Edited'"'"'/' \
  "$forms/TfrmAbout.vxform" >"$file"
within 'win=$(xdotool search --onlyvisible --name "^Edited$" 2>/dev/null | head -1); [ -n "$win" ]' 5 ||
  fail "the edited window did not appear"
eval "$(xdotool getwindowgeometry --shell "$win")"
echo "after the save: window $win at $X,$Y (${WIDTH}x${HEIGHT})"
[ "$WIDTH" -eq 401 ] || fail "the edited window is $WIDTH wide, not 401"
[ "$X" -eq "$x0" ] && [ "$Y" -eq "$y0" ] || fail "the window moved on reload ($x0,$y0 -> $X,$Y)"

# A save that does not read: reported with line and column, the window stays.
printf 'object frmAbout: TfrmAbout\n  ClientWidth = oops\nend\n' >"$file"
within 'grep -q "about.vxform: line 2, column 17" "$work/err"' 5 || fail "the broken save was not reported"
kill -0 "$pid" 2>/dev/null || fail "vxview died on a broken save"
[ -n "$(xdotool search --onlyvisible --name '^Edited$')" ] || fail "the last good window went away"

# SIGTERM ends it cleanly.
kill -TERM "$pid"
within '! kill -0 '"$pid"' 2>/dev/null' 5 || fail "vxview did not end on SIGTERM"
wait "$pid"
status=$?
[ "$status" -eq 143 ] || fail "exit code $status after SIGTERM (want 143)"
echo "vxview end to end: ok"
