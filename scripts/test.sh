#!/usr/bin/env bash
# Builds Kokit and runs every test. Usage: scripts/test.sh [preset]   (default: debug;
# also asan-ubsan, tsan, release). Starts a private Xvfb for the real-window tests when
# no display is set.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-debug}"
jobs="$(nproc)"

cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs"

source scripts/xvfb.sh
ensure_display

ctest --preset "$preset" -j "$jobs"

if [ -x scripts/fuzz-smoke.sh ] && [ "$preset" = debug ]; then
  scripts/fuzz-smoke.sh
fi
