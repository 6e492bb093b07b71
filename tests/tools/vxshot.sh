#!/usr/bin/env bash
# vxshot on bad description files: every refusal names the file and the line, and a large file
# that is not a description is refused from its head, without being read whole.
# Usage: vxshot.sh <vxshot>
set -uo pipefail
vxshot=${1:?usage: vxshot.sh path/to/vxshot}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# Runs vxshot on a file; it must fail with a message that contains the expected text.
refuses() {
  local file=$1 expected=$2 out
  out=$("$vxshot" "$file" "$work/out.png" 2>&1) && { fail "$file was accepted"; return; }
  [[ $out == *"$expected"* ]] || fail "$file: expected '$expected' in: $out"
}

printf '\nobject Form1: TNoSuchForm\nend\n' >"$work/unknown.vxform"
refuses "$work/unknown.vxform" "unknown.vxform: line 2, column 15: unknown class TNoSuchForm"

printf 'object Form1: TfrmAbout\n  object B: TBitmapNoSuch\n  end\nend\n' >"$work/inner.vxform"
refuses "$work/inner.vxform" "inner.vxform: line 2, column 13: unknown class TBitmapNoSuch"

printf 'object Form1: TStringList\nend\n' >"$work/notform.vxform"
refuses "$work/notform.vxform" "notform.vxform: line 1, column 15: TStringList is not a form class"

printf 'object Form1: TfrmAbout\n  Glyph.Data = {\n    0102\n    030\n    0405}\nend\n' >"$work/short.vxform"
refuses "$work/short.vxform" "short.vxform: line 4, column 5: bad hex: odd number of digits"

# Garbage: a small file and a 100 MiB one (sparse, so cheap on disk) use the same memory.
peak_kib() { /usr/bin/time -f %M "$vxshot" "$1" "$work/out.png" 2>&1 >/dev/null | tail -1; }
printf 'garbage\x01\x02' >"$work/small.bin"
cp "$work/small.bin" "$work/large.bin"
truncate -s 100M "$work/large.bin"
refuses "$work/large.bin" "large.bin: not a window description"
small=$(peak_kib "$work/small.bin") large=$(peak_kib "$work/large.bin")
echo "peak memory: ${small} KiB on a small garbage file, ${large} KiB on 100 MiB of it"
[ $((large - small)) -lt 20480 ] || fail "the 100 MiB file was read whole (${small} KiB -> ${large} KiB)"

[ $failed -eq 0 ] && echo "passed"
exit $failed
