#!/usr/bin/env bash
# Renders every gallery description (<gallery folder>/*.vxform) to <output folder>/<name>.png
# with vxshot, art references expanded first; fails on the first that does not read or render.
# Usage: galleries.sh <vxshot> <gallery folder> <output folder>
set -euo pipefail
vxshot=$1 galleries=$2 out=$3
here=$(cd "$(dirname "$0")" && pwd)
expand=$here/../cmake/ExpandArtReferences.cmake
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
shopt -s nullglob
count=0
for description in "$galleries"/*.vxform; do
  name=$(basename "$description" .vxform)
  cmake -DINPUT="$(realpath "$description")" -DOUTPUT="$work/$name.vxform" -P "$expand"
  "$vxshot" "$work/$name.vxform" "$out/$name.png"
  count=$((count + 1))
done
echo "rendered $count galleries into $out"
