#!/usr/bin/env bash
# End to end on a real X server: Xvfb with openbox; a form shaped by a TvxRegionForm stands over
# a plain window. The X server must hold the mask's shape as the window's bounding and input
# shape; a click into a cut-away part must reach the window behind, a click on the shape the
# shaped form. Both hold after the form is hidden and shown again and after it is resized.
# Everything started here is stopped on the way out; every wait is bounded.
set -uo pipefail
program=${1:?usage: region.sh path/to/vx_e2e_region path/to/vx_e2e_xshape_probe}
probe=${2:?usage: region.sh path/to/vx_e2e_region path/to/vx_e2e_xshape_probe}
source "$(dirname "$0")/xsession.sh"
require_tools Xvfb openbox xdotool xwininfo
fail() { echo "FAIL: $*"; [ -n "${out:-}" ] && sed 's/^/  program: /' "$out"; exit 1; }
work=$(mktemp -d)
on_exit() { exec 3>&- 2>/dev/null; rm -rf "$work"; }

start_x_session

mkfifo "$work/commands"
out=$work/out
SDL_AUDIODRIVER=dummy "$program" <"$work/commands" >"$out" &
app=$!
pids+=($app)
exec 3>"$work/commands"

win=$(timeout 10 xdotool search --sync --onlyvisible --name '^Region-E2E$' | head -1)
[ -n "$win" ] || fail "no window titled Region-E2E"
timeout 10 xdotool search --sync --onlyvisible --name '^Region-Behind$' >/dev/null || fail "no window behind"
sleep 0.5

# Waits (at most 3 s) until the program has printed $2 lines matching $1.
await_lines() {
  for _ in $(seq 30); do [ "$(grep -c "$1" "$out")" -ge "$2" ] && return 0; sleep 0.1; done
  return 1
}
# Sends a command line and waits until the program has run it for the Nth time ($1).
send() {
  local n=$1
  shift
  echo "$*" >&3
  await_lines "^done $1\$" "$n" || fail "the program did not run '$*'"
  sleep 0.5
}
click() { xdotool mousemove "$1" "$2"; sleep 0.3; xdotool mousedown 1; sleep 0.1; xdotool mouseup 1; }
# The shape as the X server holds it, at points of the window: "X,Y bounding input" for each.
expect_shape() {
  local point want got
  for item in "$@"; do
    point=${item%%=*} want=${item##*=}
    got=$("$probe" "$win" "$point" | sed -E 's/.*bounding=([01]) input=([01])/\1\2/')
    [ "$got" = "$want$want" ] || fail "$stage: at $point the server holds bounding/input $got (want $want$want)"
  done
}
# A click on the body reaches the shaped form; one into the hole and one into the notch the
# window behind.
expect_clicks() {
  eval "$(xdotool getwindowgeometry --shell "$win")"
  local shapes behinds
  shapes=$(grep -c '^shape ' "$out") behinds=$(grep -c '^behind ' "$out")
  click $((X + 20)) $((Y + 100))
  await_lines '^shape ' $((shapes + 1)) || fail "$stage: a click on the shape did not reach the shaped form"
  click $((X + 100)) $((Y + 80))
  await_lines '^behind ' $((behinds + 1)) || fail "$stage: a click into the hole did not reach the window behind"
  click $((X + 10)) $((Y + 10))
  await_lines '^behind ' $((behinds + 2)) || fail "$stage: a click into the notch did not reach the window behind"
  [ "$(grep -c '^shape ' "$out")" -eq $((shapes + 1)) ] || fail "$stage: the shaped form took a click meant for the window behind"
  echo "$stage: shape and clicks ok"
}
body_hole_notch=(20,100=1 150,20=1 100,80=0 75,55=0 10,10=0 45,45=1)

stage="shown"
expect_shape "${body_hole_notch[@]}"
expect_clicks

stage="hidden and shown again"
send 1 hide
xwininfo -id "$win" | grep -q 'IsViewable' && fail "the form did not hide"
send 1 show
expect_shape "${body_hole_notch[@]}"
expect_clicks

stage="resized"
send 1 resize 260 200
eval "$(xdotool getwindowgeometry --shell "$win")"
[ "$WIDTH" -eq 260 ] && [ "$HEIGHT" -eq 200 ] || fail "the form is ${WIDTH}x${HEIGHT} after the resize (want 260x200)"
expect_shape "${body_hole_notch[@]}" 230,180=0 210,50=0
expect_clicks

# It ends on SIGTERM while its server still runs.
kill -TERM "$app"
for _ in $(seq 20); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "the program still runs 2 s after SIGTERM"
echo "region: all passed"
