#!/usr/bin/env bash
# End to end on a real X server: Xvfb with openbox and a skinned frameless window. Through its
# painted frame only, xdotool drags it by the caption, resizes it at the bottom-right corner
# (never below 240 x 100), maximises, restores and minimises it with the painted caption
# buttons and closes it with the painted close button. Every wait is bounded; everything
# started here is stopped on the way out.
set -uo pipefail
program=${1:?usage: scheme.sh path/to/scheme_window path/to/demo/art}
art=${2:?usage: scheme.sh path/to/scheme_window path/to/demo/art}
source "$(dirname "$0")/xsession.sh"
require_tools Xvfb openbox xdotool xwininfo
fail() { echo "FAIL: $*"; exit 1; }

start_x_session

SDL_AUDIODRIVER=dummy "$program" "$art" &
app=$!
pids+=($app)
win=$(timeout 10 xdotool search --sync --onlyvisible --name '^Vexora-Scheme$' | head -1)
[ -n "$win" ] || fail "no window titled Vexora-Scheme"

geometry() { eval "$(xdotool getwindowgeometry --shell "$win")"; }
# Polls (at most 3 s) until the condition in $1 holds for the window's geometry.
await() {
  for _ in $(seq 30); do geometry; eval "$1" && return 0; sleep 0.1; done
  return 1
}
# Presses at (x, y), moves in steps to (x + dx, y + dy) and releases.
drag() {
  local x=$1 y=$2 dx=$3 dy=$4
  xdotool mousemove "$x" "$y" mousedown 1
  sleep 0.2
  for s in 1 2 3 4 5; do xdotool mousemove $((x + dx * s / 5)) $((y + dy * s / 5)); sleep 0.05; done
  xdotool mouseup 1
}
click() { xdotool mousemove "$1" "$2"; sleep 0.3; xdotool mousedown 1; sleep 0.1; xdotool mouseup 1; }
mapped() { xwininfo -id "$win" | grep -q 'IsViewable'; }

geometry
x0=$X y0=$Y w0=$WIDTH h0=$HEIGHT
echo "window $win at $x0,$y0 (${w0}x${h0})"

# The painted caption moves the window.
drag $((x0 + 200)) $((y0 + 30)) 60 40
await '[ "$X" -ne "$x0" ] && [ "$Y" -ne "$y0" ]' || fail "the caption drag did not move the window ($x0,$y0 -> $X,$Y)"
echo "dragged to $X,$Y"

# The painted bottom-right corner resizes it.
x1=$X y1=$Y
drag $((X + WIDTH - 2)) $((Y + HEIGHT - 2)) 80 50
await '[ "$WIDTH" -gt "$w0" ] && [ "$HEIGHT" -gt "$h0" ]' || fail "the corner drag did not grow the window (${WIDTH}x${HEIGHT})"
echo "grown to ${WIDTH}x${HEIGHT}"
[ "$X" -eq "$x1" ] && [ "$Y" -eq "$y1" ] || fail "growing at the bottom-right moved the window"
drag $((X + WIDTH - 2)) $((Y + HEIGHT - 2)) -500 -400
await '[ "$WIDTH" -lt 300 ]' || fail "the corner drag did not shrink the window (${WIDTH}x${HEIGHT})"
[ "$WIDTH" -ge 240 ] && [ "$HEIGHT" -ge 100 ] || fail "shrunk below 240 x 100 (${WIDTH}x${HEIGHT})"
echo "shrunk to ${WIDTH}x${HEIGHT}"
ws=$WIDTH hs=$HEIGHT
sleep 0.5

# The painted caption buttons, from the right edge: close, maximise/restore, minimise; each
# 15 pixels wide, 8 from the top and the right. Clicked a pixel left of their middles.
close_at() { echo $((X + WIDTH - 16)) $((Y + 15)); }
max_at() { echo $((X + WIDTH - 31)) $((Y + 15)); }
min_at() { echo $((X + WIDTH - 46)) $((Y + 15)); }

click $(max_at)
await '[ "$WIDTH" -ge 1000 ] && [ "$HEIGHT" -ge 700 ]' || fail "the maximise button did not maximise (${WIDTH}x${HEIGHT} at $X,$Y)"
echo "maximised to ${WIDTH}x${HEIGHT}"
click $(max_at)
await '[ "$WIDTH" -eq "$ws" ] && [ "$HEIGHT" -eq "$hs" ]' || fail "the restore button did not restore (${WIDTH}x${HEIGHT})"
echo "restored to ${WIDTH}x${HEIGHT}"

click $(min_at)
for _ in $(seq 30); do mapped || break; sleep 0.1; done
mapped && fail "the minimise button did not minimise"
echo "minimised"
xdotool windowactivate "$win" >/dev/null 2>&1
for _ in $(seq 30); do mapped && break; sleep 0.1; done
mapped || fail "the minimised window did not come back"
sleep 0.5
geometry
echo "back at ${WIDTH}x${HEIGHT}"

click $(close_at)
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "the close button did not end the program"
wait "$app"
status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "closed"
echo "1 passed, 0 failed"
