#!/usr/bin/env bash
# Runs vxdemo on the desktop when there is a display; without one, renders every window
# headlessly to PNG files and says where they are.
set -euo pipefail
build=${1:-build}
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$build/demo/vxdemo"
fi
out="$build/screenshots"
mkdir -p "$out"
if [ -x "$build/tools/vxshot" ]; then
  "$build/tools/vxshot" --all "$out"
  echo "No display here: every window of vxdemo was rendered to $out/"
else
  "$build/demo/vxdemo"
  echo "No display here, and the window renderer is not built yet; nothing to show."
fi
