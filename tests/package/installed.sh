#!/usr/bin/env bash
# The installed package, from a clean prefix: examples/hello builds against it through
# find_package(Vexora) and through pkg-config, and runs without a display; the pack's headers
# compile after <X11/Xlib.h>, whose macros (Bool, KeyPress, ...) must not break them.
# Usage: installed.sh <build dir> <source dir> <work dir> [extra compiler flags]
set -euo pipefail
build=$1 source=$2 work=$3 flags=${4:-}
prefix=$work/prefix
rm -rf "$work"
mkdir -p "$work"
cmake --install "$build" --prefix "$prefix" >/dev/null

# Runs a hello program headless and checks both of its windows were made.
check_hello() {
  local out
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$1")
  echo "$out"
  grep -q "TLabel 'Hello, Vexora' TButton 'About...'" <<<"$out" || { echo "FAIL: the window made in code"; exit 1; }
  grep -q "TLabel 'Made from a description' TvxWavePlayer 'Chime'" <<<"$out" ||
    { echo "FAIL: the window made from its description"; exit 1; }
}

echo "== find_package(Vexora)"
cmake -S "$source/examples/hello" -B "$work/hello" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null
cmake --build "$work/hello" >/dev/null
check_hello "$work/hello/hello"

echo "== pkg-config vexora"
export PKG_CONFIG_PATH=$prefix/lib/pkgconfig
# shellcheck disable=SC2046,SC2086
c++ -std=c++20 $flags "$source/examples/hello/hello.cpp" -o "$work/hello-pc" $(pkg-config --cflags --libs vexora)
check_hello "$work/hello-pc"

echo "== the headers after <X11/Xlib.h>"
tu=$work/after_xlib.cpp
{
  echo '#include <X11/Xlib.h>'
  for h in host/forms/Application.h host/stdctrls2/Buttons.h host/stdctrls2/Label.h platform/desktop/SdlBackend.h; do
    echo "#include \"$h\""
  done
  # Every header of the pack's own layers.
  (cd "$prefix/include/vexora" && find graphics framework controls schemes regions grids -name '*.h' | sort |
    sed 's|.*|#include "&"|')
} >"$tu"
# shellcheck disable=SC2046
c++ -std=c++20 -fsyntax-only "$tu" $(pkg-config --cflags vexora)
echo "installed package: all passed"
