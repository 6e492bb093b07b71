#!/usr/bin/env bash
# Installs the Debian packages that are missing, only those: `install-deps.sh demo` what building
# and running vxdemo needs; `install-deps.sh test` (the default) that and the test tools too.
set -euo pipefail
what=${1:-test}
packages=(
  cmake ninja-build g++ pkg-config ccache libhwy-dev
  libfreetype-dev libfontconfig-dev libpng-dev libsdl2-dev libx11-dev libxext-dev
  fonts-liberation fonts-dejavu-core
)
if [ "$what" = test ]; then
  packages+=(clang libclang-rt-14-dev time libgtest-dev libgmock-dev libbenchmark-dev libpixman-1-dev xvfb openbox xdotool imagemagick)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
