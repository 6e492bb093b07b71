#!/usr/bin/env bash
# The fuzz targets build with clang, the compiler `make fuzz` uses: one entry point is compiled
# with libFuzzer's instrumentation, linked with the platform library and run over its seeds.
# Usage: fuzz_with_clang.sh <clang++> <source folder> <vx_platform library | -> <work folder> <pkg-config modules>
# With "-" for the library (sanitized builds, whose runtime clang's cannot join) it only compiles.
set -euo pipefail
clang=$1 src=$2 platform=$3 work=$4 modules=$5
command -v "$clang" >/dev/null || { echo "FAIL: $clang not found (tools/install-deps.sh installs clang)"; exit 1; }
mkdir -p "$work"
flags=(-std=c++20 -Wall -Wextra -Werror -g -O1 -I"$src" $(pkg-config --cflags $modules))
"$clang" "${flags[@]}" -fsanitize=fuzzer-no-link,address,undefined -c "$src/fuzz/fuzz_wave.cpp" -o "$work/fuzz_wave.o"
echo "compiled fuzz/fuzz_wave.cpp"
[ "$platform" = - ] && exit 0
"$clang" -fsanitize=fuzzer,address,undefined "$work/fuzz_wave.o" "$platform" $(pkg-config --libs $modules) -o "$work/fuzz_wave"
echo "linked with libFuzzer"
"$work/fuzz_wave" -runs=0 "$src/fuzz/corpus/wave"
