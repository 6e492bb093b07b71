#!/usr/bin/env bash
# Renders every gallery description (docs/gallery/*.vxform) with vxshot; fails on the first
# that does not read or render. Usage: galleries.sh <vxshot> <gallery folder> <output folder>
set -euo pipefail
vxshot=$1 galleries=$2 out=$3
mkdir -p "$out"
shopt -s nullglob
count=0
for description in "$galleries"/*.vxform; do
  name=$(basename "$description" .vxform)
  "$vxshot" "$description" "$out/$name.png"
  count=$((count + 1))
done
echo "rendered $count galleries into $out"
