#!/usr/bin/env bash
# End to end on a real X server: Xvfb with openbox, vxdemo on it; xdotool finds the window
# titled "Vexora-Demo", drags it by its top strip, clicks inside and closes it. Everything
# started here is stopped on the way out.
set -uo pipefail
demo=${1:?usage: desktop.sh path/to/vxdemo [path/to/shape-check]}
shape_check=${2:-}
for tool in Xvfb openbox xdotool; do
  command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
done

pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; wait 2>/dev/null; }
trap cleanup EXIT

# A free display number.
n=90
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
export DISPLAY=":$n"
Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 0.5

SDL_AUDIODRIVER=dummy "$demo" &
demo_pid=$!
pids+=($demo_pid)

fail() { echo "FAIL: $*"; exit 1; }
win=$(timeout 10 xdotool search --sync --onlyvisible --name '^Vexora-Demo$' | head -1)
[ -n "$win" ] || fail "no window titled Vexora-Demo"

geometry() { xdotool getwindowgeometry --shell "$win" | grep -E '^(X|Y)=' | tr '\n' ' '; }
eval "$(xdotool getwindowgeometry --shell "$win")"
x0=$X y0=$Y
echo "window $win at $x0,$y0 (${WIDTH}x${HEIGHT})"

# Drag by the top strip.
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
# A shaped window is really shaped on the X server.
if [ -n "$shape_check" ]; then
  SDL_AUDIODRIVER=dummy timeout 30 "$shape_check" || fail "shaped window"
fi
echo "1 passed, 0 failed"
