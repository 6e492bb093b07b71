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
# Xvfb with openbox on the first free display from $1 on; exports DISPLAY.
start_x_session() {
  export DISPLAY=":$(free_display "$1")"
  Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
  xdotool getmouselocation >/dev/null 2>&1 || { echo "FAIL: Xvfb did not start on $DISPLAY"; exit 1; }
  openbox >/dev/null 2>&1 &
  pids+=($!)
  sleep 0.5  # openbox takes over the screen
}
