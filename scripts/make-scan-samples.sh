#!/usr/bin/env bash
# Makes the scanner tests' code pictures with encoders other than the reader we use
# (qrencode and zint from Debian), so the tests check real codes, not our own echo.
set -euo pipefail
out="$(dirname "$0")/../tests/data/scan"
mkdir -p "$out"
qrencode -s 6 -m 4 -o "$out/qr_utf8.png" "Kokit 扫码测试 ✓"
qrencode -s 4 -m 2 --foreground=000000FF --background=FFFFFF00 -o "$out/qr_translucent.png" "translucent"
zint -b 13 -d 590123412345 --scale=2 -o "$out/ean13.png" >/dev/null
zint -b 20 -d "KOKIT-128" --scale=2 -o "$out/code128.png" >/dev/null
zint -b 71 -d "matrix 42" --scale=4 --whitesp=4 --vwhitesp=4 -o "$out/datamatrix.png" >/dev/null
zint -b 8 -d "CODE39" --scale=2 -o "$out/code39.png" >/dev/null
printf 'not a picture\n' > "$out/not_a_picture.png"
