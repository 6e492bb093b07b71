#!/usr/bin/env bash
# End to end on a real X server: Xvfb with openbox and vxdemo on it. xdotool clicks every button
# of the launcher; each window must come up (found by its title, or by its size where it carries
# the program's title) and is closed through its own close control, as close_controls reads it
# from the windows' descriptions (a window without one is closed by the window manager, and the
# script says so). "New! ObjectsForm" opened twice stays one window; "On-Line Registration" hands
# the page to the desktop's opener (a stand-in here). Then the launcher must still answer:
# "Change scheme" and "ShowCaption" repaint it, and a second click paints it back. Every wait
# is bounded; everything started here is stopped on the way out.
set -uo pipefail
demo=${1:?usage: launcher.sh path/to/vxdemo path/to/close_controls}
close_controls=${2:?usage: launcher.sh path/to/vxdemo path/to/close_controls}
source "$(dirname "$0")/xsession.sh"
require_tools Xvfb openbox xdotool xwininfo import md5sum
app=
# Ends vxdemo: SIGTERM, then SIGKILL after 3 s, so that the way out never waits on it.
stop_app() {
  [ -n "$app" ] || return 0
  kill -TERM "$app" 2>/dev/null
  for _ in $(seq 30); do kill -0 "$app" 2>/dev/null || return 0; sleep 0.1; done
  kill -KILL "$app" 2>/dev/null
}
fail() { echo "FAIL: $*"; stop_app; exit 1; }

work=$(mktemp -d)
on_exit() { rm -rf "$work"; }

# Where each window's own close control is: "name x y" lines.
declare -A close_at
while read -r name x y; do close_at[$name]="$x $y"; done < <("$close_controls")

# The desktop's opener of web pages, standing in for xdg-open: it writes down what it got.
mkdir -p "$work/bin"
printf '#!/bin/sh\necho "$1" > %s/opened\n' "$work" > "$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"

start_x_session 150

PATH="$work/bin:$PATH" SDL_AUDIODRIVER=dummy "$demo" &
app=$!
pids+=($app)
launcher=$(timeout 10 xdotool search --sync --onlyvisible --name '^Vexora-Demo$' | head -1)
[ -n "$launcher" ] || fail "no window titled Vexora-Demo"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$launcher")"
lx=$X ly=$Y
echo "launcher $launcher at $lx,$ly (${WIDTH}x${HEIGHT})"

alive() { kill -0 "$app" 2>/dev/null || fail "vxdemo ended: $*"; }
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'; }
click() { xdotool mousemove "$1" "$2"; sleep 0.2; xdotool mousedown 1; sleep 0.1; xdotool mouseup 1; }
# Clicks the launcher at a point of its client area.
click_launcher() { click $((lx + $1)) $((ly + $2)); }
# The visible window, other than the launcher, titled $1 and sized $2 x $3; polls at most 5 s.
find_window() {
  local title=$1 w=$2 h=$3 id
  for _ in $(seq 50); do
    for id in $(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null); do
      [ "$id" = "$launcher" ] && continue
      eval "$(xdotool getwindowgeometry --shell "$id")"
      [ "$WIDTH" -eq "$w" ] && [ "$HEIGHT" -eq "$h" ] && { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  return 1
}
# Closes window $2 (the form named $1) through its own close control, else through the window
# manager; waits at most 5 s for it to go.
close_window() {
  local name=$1 id=$2
  client_origin "$id"
  if [ -n "${close_at[$name]:-}" ]; then
    read -r cx cy <<< "${close_at[$name]}"
    click $((X + cx)) $((Y + cy))
    how="its close control at $cx,$cy"
  else
    xdotool windowactivate --sync "$id" 2>/dev/null
    xdotool key --clearmodifiers alt+F4
    how="the window manager (it has no close control of its own yet)"
  fi
  for _ in $(seq 50); do viewable "$id" || break; sleep 0.1; done
  viewable "$id" && fail "$name did not close through $how"
  echo "  closed through $how"
}
# A fingerprint of the launcher's pixels in the rectangle WxH+X+Y.
pixels() { timeout 10 import -window "$launcher" ppm:- 2>/dev/null | convert - -crop "$1" +repage ppm:- | md5sum; }

# Launcher buttons: form, title (the program's own where the window has no caption), size,
# button middle in the launcher's client area.
buttons=(
  "fexRegion|Region Form Example|340|244|118|137"
  "fmamain|fmamain|250|370|222|108"
  "FrmBtns|FrmBtns|400|349|118|167"
  "FrmLbs|Cool Labels|451|391|329|167"
  "frmKinds|New Button Kinds|373|251|118|195"
  "frmCGDemo|Crush Guard Demo|276|320|329|195"
  "frmMorph|Vexora-Demo|276|320|118|221"
  "frmLLDemo|Light Label Demo|276|320|328|221"
  "frmOldVersion|Vexora-Demo|276|320|118|249"
  "frmEffDemo|Effects Demo|275|320|328|249"
  "frmAbout|Vexora-Demo|293|262|128|294"
  "frmAbout|Vexora-Demo|293|262|264|70"
)
for entry in "${buttons[@]}"; do
  IFS='|' read -r name title w h bx by <<< "$entry"
  echo "$name: the launcher's button at $bx,$by"
  click_launcher "$bx" "$by"
  id=$(find_window "$title" "$w" "$h") || fail "$name (${w}x${h}, '$title') did not open"
  echo "  opened as window $id"
  alive "after opening $name"
  close_window "$name" "$id"
  alive "after closing $name"
  sleep 0.3
done

# The objects form is modeless and one window, however often it is opened.
click_launcher 329 137
ofp=$(find_window OFPForm 258 163) || fail "OFPForm did not open"
xdotool windowactivate --sync "$launcher" 2>/dev/null
sleep 0.3
click_launcher 329 137
sleep 0.5
[ "$(xdotool search --onlyvisible --name '^OFPForm$' | wc -l)" -eq 1 ] || fail "OFPForm opened twice is not one window"
echo "OFPForm: opened twice, one window $ofp"
close_window OFPForm "$ofp"
alive "after the objects form"

# On-Line Registration goes to the desktop's opener, and the launcher does not wait for it.
click_launcher 318 294
for _ in $(seq 50); do [ -s "$work/opened" ] && break; sleep 0.1; done
grep -q '^https\?://' "$work/opened" 2>/dev/null || fail "On-Line Registration opened nothing"
echo "On-Line Registration: opened $(cat "$work/opened")"

# The launcher still answers: the scheme and the caption switch repaint it and switch back.
caption="446x48+0+0"
xdotool mousemove $((lx + 220)) $((ly + 325))
sleep 0.5
before=$(pixels "$caption")
whole=$(pixels "446x333+0+0")
click_launcher 75 70
xdotool mousemove $((lx + 220)) $((ly + 325))
sleep 0.5
[ "$(pixels "446x333+0+0")" != "$whole" ] || fail "Change scheme did not repaint the launcher"
[ "$(pixels "$caption")" != "$before" ] || fail "Change scheme did not change the caption"
click_launcher 75 70
xdotool mousemove $((lx + 220)) $((ly + 325))
sleep 0.5
[ "$(pixels "$caption")" = "$before" ] || fail "Change scheme twice did not return to the first skin"
echo "Change scheme: switched and back"
click_launcher 160 70
xdotool mousemove $((lx + 220)) $((ly + 325))
sleep 0.5
[ "$(pixels "$caption")" != "$before" ] || fail "ShowCaption did not hide the caption"
click_launcher 160 70
xdotool mousemove $((lx + 220)) $((ly + 325))
sleep 0.5
[ "$(pixels "$caption")" = "$before" ] || fail "ShowCaption did not bring the caption back"
echo "ShowCaption: hidden and shown"

alive "at the end"
viewable "$launcher" || fail "the launcher is gone"
xdotool windowactivate --sync "$launcher" 2>/dev/null
xdotool key --clearmodifiers Escape
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "Escape did not close the launcher"
wait "$app"
status=$?
[ "$status" -eq 0 ] || fail "vxdemo ended with status $status"
echo "launcher: all passed"
