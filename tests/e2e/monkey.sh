#!/usr/bin/env bash
# End to end on a real X server: a random user on vxdemo. 300 random clicks, double clicks,
# drags and keys (Tab, Space, Enter, Escape, arrows, accelerators) land on the launcher and on
# the windows it opens; vxdemo must live through them, and then end cleanly when asked. If the
# user closes the launcher (and so the program) on the way, that exit must be clean too and
# vxdemo starts again. The seed is printed; MONKEY_SEED replays a run, MONKEY_ACTIONS lengthens it.
set -uo pipefail
demo=${1:?usage: monkey.sh path/to/vxdemo}
source "$(dirname "$0")/xsession.sh"
require_tools Xvfb openbox xdotool
fail() { echo "FAIL: $*"; [ -s "$log" ] && tail -20 "$log"; exit 1; }
log=$(mktemp)
on_exit() { rm -f "$log"; }
seed=${MONKEY_SEED:-$(date +%s)}
actions=${MONKEY_ACTIONS:-300}
RANDOM=$seed
echo "seed $seed, $actions actions"

start_x_session 110

start_demo() {
  SDL_AUDIODRIVER=dummy "$demo" >>"$log" 2>&1 &
  demo_pid=$!
  pids+=($demo_pid)
  timeout 10 xdotool search --sync --onlyvisible --name '^Vexora-Demo$' >/dev/null || fail "no window titled Vexora-Demo"
}
# The window that has the focus when it is one of vxdemo's, else the launcher: sets X Y WIDTH
# HEIGHT. One xdotool call: the program runs hundreds of them.
front() {
  local out pid
  out=$(xdotool getactivewindow getwindowpid getwindowgeometry --shell 2>/dev/null) || out=""
  pid=$(printf '%s\n' "$out" | head -1)
  if [ "$pid" != "$demo_pid" ]; then
    out=$(xdotool search --onlyvisible --name '^Vexora-Demo$' getwindowpid getwindowgeometry --shell 2>/dev/null) || return 1
  fi
  eval "$(printf '%s\n' "$out" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
}
# A clean end of vxdemo: its code is 0 (closed by the user) or what a signal it was sent gives,
# and it reported nothing wrong on the way.
ended_cleanly() {
  wait "$demo_pid"
  local status=$?
  [ "$status" -eq "$1" ] || fail "vxdemo exited with $status (want $1)"
  ! grep -qE "AddressSanitizer|runtime error|terminate called|Segmentation" "$log" || fail "vxdemo reported an error"
}

start_demo
restarts=0
keys=(Tab shift+Tab space Return Escape Left Right Up Down Home End Prior Next BackSpace a 1 minus)
for ((i = 1; i <= actions; i++)); do
  if ! kill -0 "$demo_pid" 2>/dev/null; then
    ended_cleanly 0
    echo "action $i: the user closed vxdemo; starting it again"
    restarts=$((restarts + 1))
    [ $restarts -le 20 ] || fail "vxdemo closed 20 times"
    start_demo
  fi
  front || { sleep 0.1; continue; }
  x=$((X + RANDOM % (WIDTH > 0 ? WIDTH : 1))) y=$((Y + RANDOM % (HEIGHT > 0 ? HEIGHT : 1)))
  x=$((x < 0 ? 0 : x > 1023 ? 1023 : x)) y=$((y < 0 ? 0 : y > 767 ? 767 : y))
  case $((RANDOM % 10)) in
  0 | 1 | 2 | 3) xdotool mousemove "$x" "$y" click 1 ;;
  4) xdotool mousemove "$x" "$y" click --repeat 2 --delay 40 1 ;;
  5) xdotool mousemove "$x" "$y" click 3 ;;
  6)
    xdotool mousemove "$x" "$y" mousedown 1
    sleep 0.05
    xdotool mousemove $((x + RANDOM % 31)) $((y + RANDOM % 31))
    sleep 0.05
    xdotool mouseup 1
    ;;
  7) xdotool mousemove "$x" "$y" click $((RANDOM % 2 ? 4 : 5)) ;;
  8) xdotool key --clearmodifiers "alt+$(printf "\\x$(printf %x $((97 + RANDOM % 26)))")" ;;
  *)
    key=${keys[$((RANDOM % ${#keys[@]}))]}
    xdotool key --clearmodifiers "$key"
    ;;
  esac
done

# Still there, still answering: SIGTERM closes its windows through its own loop and ends it.
sleep 0.5
kill -0 "$demo_pid" 2>/dev/null || { ended_cleanly 0; start_demo; }
kill -TERM "$demo_pid"
for _ in $(seq 50); do kill -0 "$demo_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$demo_pid" 2>/dev/null && fail "vxdemo did not end within 5 s of SIGTERM after the monkey"
ended_cleanly 143
echo "monkey: $actions actions, $restarts restart(s), vxdemo ended cleanly"
