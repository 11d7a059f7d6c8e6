#!/usr/bin/env bash
# Builds PKokit and runs it in a window. Without a display it says how to get one and
# renders every screen to PNG files in ./screenshots instead.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target PKokit

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/release/demo/PKokit
fi

cat <<MSG
No display is set, so PKokit cannot open its window. To see it live, run this command
from a desktop session, or start a virtual one first:
    Xvfb :1 -screen 0 1280x1024x24 & DISPLAY=:1 bash scripts/demo.sh
Rendering every screen to ./screenshots instead.
MSG
build/release/demo/PKokit --screenshots screenshots
echo "Screens written to $(pwd)/screenshots"
