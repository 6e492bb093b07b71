# What the end-to-end scripts share; source it. On the way out it stops every process a script
# put in `pids`, then runs the script's `on_exit` if it has one.
require_tools() {
  for tool in "$@"; do command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }; done
}
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  if declare -F on_exit >/dev/null; then on_exit; fi
}
trap cleanup EXIT
# The first display number from $1 on that no server holds.
free_display() {
  local n=$1
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  echo "$n"
}
# Xvfb with openbox on a display the server picks itself (so that scripts run side by side
# never race for one); exports DISPLAY. A loaded machine may take seconds to start it.
start_x_session() {
  local numberfile
  numberfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$numberfile" >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 300); do [ -s "$numberfile" ] && break; sleep 0.1; done
  [ -s "$numberfile" ] || { rm -f "$numberfile"; echo "FAIL: Xvfb did not start"; exit 1; }
  export DISPLAY=":$(head -n1 "$numberfile")"
  rm -f "$numberfile"
  for _ in $(seq 100); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
  xdotool getmouselocation >/dev/null 2>&1 || { echo "FAIL: no X server answers on $DISPLAY"; exit 1; }
  openbox >/dev/null 2>&1 &
  pids+=($!)
  sleep 0.5  # openbox takes over the screen
}
# Sets X and Y to where window $1's client area begins on the screen. xwininfo asks the server
# for the absolute position; xdotool's geometry counts a window manager's frame twice.
client_origin() {
  local info
  info=$(xwininfo -id "$1" 2>/dev/null) || return 1
  X=$(sed -n 's/^ *Absolute upper-left X: *//p' <<< "$info")
  Y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<< "$info")
}
