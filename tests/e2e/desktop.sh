#!/usr/bin/env bash
# End to end on a real X server: Xvfb with openbox, vxdemo on it; xdotool finds the window
# titled "Vexora-Demo", drags it by its skinned caption, clicks inside and closes it; Ctrl+C and
# SIGTERM end it; it never loads OpenGL; a display that cannot be opened ends it at once with
# one line; the clipboard reaches another program. Everything started here is stopped on the
# way out.
set -uo pipefail
demo=${1:?usage: desktop.sh path/to/vxdemo [path/to/shape-check [path/to/clipboard-check]]}
shape_check=${2:-}
clipboard_check=${3:-}
source "$(dirname "$0")/xsession.sh"
require_tools Xvfb openbox xdotool
fail() { echo "FAIL: $*"; exit 1; }
# Polls (every 0.1 s, at most $2 s) until process $1 has ended.
ends_within() {
  for _ in $(seq $(($2 * 10))); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
  ! kill -0 "$1" 2>/dev/null
}

# No server behind DISPLAY, or DISPLAY empty: one line and code 2 within 2 s, never a hidden run.
for display in ":$(free_display 190)" ""; do
  start=$(date +%s%N)
  message=$(DISPLAY="$display" SDL_AUDIODRIVER=dummy timeout 2 "$demo" 2>&1 >/dev/null)
  status=$?
  ms=$((($(date +%s%N) - start) / 1000000))
  [ "$status" -eq 2 ] || fail "DISPLAY='$display': exit code $status after $ms ms (want 2)"
  [ "$(printf '%s\n' "$message" | wc -l)" -eq 1 ] || fail "DISPLAY='$display': not one line: $message"
  echo "DISPLAY='$display': $message ($ms ms)"
done

start_x_session

# Starts vxdemo and waits for its window: sets demo_pid and win.
start_demo() {
  SDL_AUDIODRIVER=dummy "$demo" &
  demo_pid=$!
  pids+=($demo_pid)
  win=$(timeout 10 xdotool search --sync --onlyvisible --name '^Vexora-Demo$' | head -1)
  [ -n "$win" ] || fail "no window titled Vexora-Demo"
}

start_demo
# The pictures reach the window through SDL's software framebuffer.
if grep -qE '/lib(GL|EGL|GLX)[^/]*\.so' "/proc/$demo_pid/maps"; then fail "vxdemo loaded OpenGL"; fi

geometry() { xdotool getwindowgeometry --shell "$win" | grep -E '^(X|Y)=' | tr '\n' ' '; }
eval "$(xdotool getwindowgeometry --shell "$win")"
x0=$X y0=$Y
echo "window $win at $x0,$y0 (${WIDTH}x${HEIGHT})"

# Drag by the skinned caption.
xdotool mousemove $((x0 + 60)) $((y0 + 8)) mousedown 1
sleep 0.2
for step in 1 2 3 4 5; do xdotool mousemove $((x0 + 60 + step * 20)) $((y0 + 8 + step * 10)); sleep 0.05; done
xdotool mouseup 1
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$win")"
echo "after the drag: $X,$Y"
[ "$X" -gt "$x0" ] && [ "$Y" -gt "$y0" ] || fail "the window did not follow the drag ($x0,$y0 -> $X,$Y)"

# A click inside, then close it as the window manager does.
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
sleep 0.2
kill -0 "$demo_pid" 2>/dev/null || fail "vxdemo died after a click"
# The keys go through the server to the focused window, as a user's would; the window manager
# turns alt+F4 into a close request.
xdotool windowactivate --sync "$win" 2>/dev/null
sleep 0.3
xdotool key --clearmodifiers alt+F4
for _ in $(seq 50); do kill -0 "$demo_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$demo_pid" 2>/dev/null; then fail "vxdemo did not close"; fi
wait "$demo_pid"
status=$?
[ "$status" -eq 0 ] || fail "vxdemo exited with $status"
# Ctrl+C and SIGTERM end it cleanly: its main form closes, the code is 128 + the signal.
for signal in INT:130 TERM:143; do
  start_demo
  kill -"${signal%%:*}" "$demo_pid"
  ends_within "$demo_pid" 2 || fail "vxdemo still runs 2 s after SIG${signal%%:*}"
  wait "$demo_pid"
  status=$?
  [ "$status" -eq "${signal##*:}" ] || fail "SIG${signal%%:*}: exit code $status (want ${signal##*:})"
  echo "SIG${signal%%:*}: ended with $status"
done

# Text put on the clipboard by one program is read by another, euro sign included.
if [ -n "$clipboard_check" ]; then
  out=$(mktemp)
  text=$'Vexora \x80 clipboard'
  SDL_AUDIODRIVER=dummy "$clipboard_check" put "$text" >"$out" &
  owner=$!
  pids+=($owner)
  for _ in $(seq 50); do grep -q ready "$out" && break; sleep 0.1; done
  got=$(timeout 10 "$clipboard_check" get)
  rm -f "$out"
  [ "$got" = "$text" ] || fail "the clipboard gave '$got'"
  kill -TERM "$owner"
  ends_within "$owner" 2 || fail "the clipboard owner did not end on SIGTERM"
  echo "clipboard: ok"
fi

# A shaped window is really shaped on the X server.
if [ -n "$shape_check" ]; then
  SDL_AUDIODRIVER=dummy timeout 30 "$shape_check" || fail "shaped window"
fi
echo "desktop: all passed"
