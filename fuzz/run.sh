#!/usr/bin/env bash
# Runs every fuzz target for MINUTES minutes, one after another, each from its seeds in
# fuzz/corpus/<name>/ (and its dictionary fuzz/corpus/<name>.dict when there is one); what the
# fuzzer adds goes to <build>/corpus/<name>/, crashes to <build>/crashes/. Fails when any target
# crashed, leaked, hung or ran into undefined behaviour.
# Usage: run.sh <folder of the fuzz_* programs> <minutes>
set -uo pipefail
bin=${1:?usage: run.sh <fuzz build folder> <minutes>} minutes=${2:-10}
[[ $minutes =~ ^[0-9]+$ && $minutes -ge 1 ]] || { echo "MINUTES must be a whole number of minutes, at least 1"; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
work=$(dirname "$bin")
mkdir -p "$work/crashes"
failed=()
for program in "$bin"/fuzz_*; do
  [ -x "$program" ] || continue
  name=$(basename "$program")
  name=${name#fuzz_}
  seeds=$here/corpus/$name
  corpus=$work/corpus/$name
  mkdir -p "$corpus"
  options=(-max_total_time=$((minutes * 60)) -timeout=20 -rss_limit_mb=2048 -print_final_stats=1
           -artifact_prefix="$work/crashes/$name-")
  [ -f "$here/corpus/$name.dict" ] && options+=(-dict="$here/corpus/$name.dict")
  # Every target has seeds in the repository; without them it would start from nothing.
  if [ -z "$(ls -A "$seeds" 2>/dev/null)" ]; then
    echo "FAIL: $name has no seeds in $seeds"
    failed+=("$name")
    continue
  fi
  echo "== $name: $minutes minute(s)"
  # Undefined behaviour is reported and the run goes on: it fails the target all the same.
  if "$program" "${options[@]}" "$corpus" "$seeds" >"$work/$name.log" 2>&1 &&
    ! grep -q "runtime error:" "$work/$name.log"; then
    grep -E "^#[0-9]+ *DONE|cov:" "$work/$name.log" | tail -1
  else
    echo "FAIL: $name (see $work/$name.log and $work/crashes/)"
    grep -E "ERROR|SUMMARY|runtime error|Test unit written" "$work/$name.log" | head -5
    failed+=("$name")
  fi
done
[ ${#failed[@]} -eq 0 ] && { echo "every target ran $minutes minute(s) without a crash"; exit 0; }
echo "crashed: ${failed[*]}"
exit 1
