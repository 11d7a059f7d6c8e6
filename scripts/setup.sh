#!/usr/bin/env bash
# Installs every Debian 12 package that building, testing, running the demo and the
# benchmarks need. Safe to run again: apt-get skips what is already there.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-image-dev
  libcairo2-dev libpango1.0-dev fonts-noto-cjk fonts-dejavu-core
  libpng-dev libjpeg-dev
  libcurl4-openssl-dev libssl-dev openssl curl
  libsqlcipher-dev
  libzxing-dev libicu-dev
  qrencode zint
  libgif-dev libstb-dev  # reference decoders of the GIF benchmark only
  xvfb xauth xdotool imagemagick xfonts-base x11-utils xclip
  librsvg2-bin
  python3
)

if [ "$(id -u)" -ne 0 ]; then
  echo "setup.sh installs system packages: run it as root (or with sudo)." >&2
  exit 1
fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
