#!/usr/bin/env bash
# Runs vxdemo on the desktop when there is a display; without one (or when it cannot be
# opened), renders every window headlessly to PNG files and says where they are.
set -euo pipefail
build=${1:-build}
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  status=0
  "$build/demo/vxdemo" || status=$?
  # 2: the display could not be opened (vxdemo said why); anything else is the demo's own end.
  [ "$status" -ne 2 ] && exit "$status"
fi
out="$build/screenshots"
mkdir -p "$out"
rm -f "$out"/*.png
"$build/tools/vxshot" --all "$out" >/dev/null
echo "No display here: the $(ls "$out"/*.png | wc -l) windows of vxdemo were rendered to $out/ (the launcher is frmMain.png)."
