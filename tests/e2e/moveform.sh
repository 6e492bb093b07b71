#!/usr/bin/env bash
# End to end on a real X server: Xvfb with openbox; a frameless window is dragged by its
# TvxMoveForm strip and must land where the pointer took it; a drag below the strip must leave
# it in place. Everything started here is stopped on the way out; every wait is bounded.
set -uo pipefail
window=${1:?usage: moveform.sh path/to/vx_e2e_moveform}
source "$(dirname "$0")/xsession.sh"
require_tools Xvfb openbox xdotool
fail() { echo "FAIL: $*"; exit 1; }

start_x_session

SDL_AUDIODRIVER=dummy "$window" &
win_pid=$!
pids+=($win_pid)

win=$(timeout 10 xdotool search --sync --onlyvisible --name '^MoveForm-E2E$' | head -1)
[ -n "$win" ] || fail "no window titled MoveForm-E2E"
position() { eval "$(xdotool getwindowgeometry --shell "$win")"; }
position
x0=$X y0=$Y
echo "window $win at $x0,$y0 (${WIDTH}x${HEIGHT})"

# Drags by (dx, dy) from (x, y) in small steps.
drag() {
  local x=$1 y=$2 dx=$3 dy=$4
  xdotool mousemove "$x" "$y" mousedown 1
  sleep 0.2
  for step in 1 2 3 4 5; do
    xdotool mousemove $((x + dx * step / 5)) $((y + dy * step / 5))
    sleep 0.05
  done
  xdotool mouseup 1
}
# Waits (bounded) until the window stands at (x, y).
settled_at() {
  for _ in $(seq 30); do
    position
    [ "$X" -eq "$1" ] && [ "$Y" -eq "$2" ] && return 0
    sleep 0.1
  done
  return 1
}

# By the strip: the window follows the pointer exactly.
drag $((x0 + 150)) $((y0 + 20)) 120 80
settled_at $((x0 + 120)) $((y0 + 80)) || fail "the window did not follow the strip ($x0,$y0 -> $X,$Y)"
echo "after the drag by the strip: $X,$Y"

# Below the strip: the window stays.
x1=$X y1=$Y
drag $((x1 + 150)) $((y1 + 120)) 100 50
sleep 0.5
position
[ "$X" -eq "$x1" ] && [ "$Y" -eq "$y1" ] || fail "a drag below the strip moved the window ($x1,$y1 -> $X,$Y)"
kill -0 "$win_pid" 2>/dev/null || fail "the window's program died"
echo "1 passed, 0 failed"
