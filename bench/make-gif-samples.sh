#!/usr/bin/env bash
# Makes the animated GIFs that GifDecodeBench decodes, with ImageMagick, into the folder
# given (the build tree: nothing here is committed). Usage: make-gif-samples.sh DIR
#   screen.gif  480 × 270, 100 frames: a terminal filling with build output, a progress
#               bar and a moving pointer, optimised into changed rectangles as screen
#               recorders write them
#   photo.gif   200 × 200, 50 frames: a camera panning over a photo-like scene, a
#               dithered palette per frame
#   large.gif   1000 × 1000, one photo-like frame
set -euo pipefail
out="$1"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

font=(-font DejaVu-Sans-Mono -pointsize 11)

convert -size 480x270 xc:'#1e1e1e' "${font[@]}" \
  -fill '#2b579a' -draw 'rectangle 0,0 479,22' \
  -fill white -draw "text 8,15 'Terminal - cmake --build build -j2'" \
  -fill '#3a3a3a' -draw 'rectangle 8,250 471,262' "$work/canvas.png"
for i in $(seq 0 99); do
  if (( i % 4 == 0 )); then
    line=$(( i / 4 ))
    y=$(( 38 + (line % 17) * 12 ))
    if (( line % 17 == 0 && line > 0 )); then
      convert "$work/canvas.png" -fill '#1e1e1e' -draw 'rectangle 0,26 479,245' "$work/canvas.png"
    fi
    convert "$work/canvas.png" "${font[@]}" -fill '#9cdcfe' \
      -draw "text 8,$y '[$(( line * 4 ))%] Building CXX object library/src/part$line.cpp.o'" \
      "$work/canvas.png"
  fi
  convert "$work/canvas.png" -fill '#4ec9b0' -draw "rectangle 9,251 $(( 9 + i * 462 / 99 )),261" \
    "$work/canvas.png"
  x=$(( 60 + i * 3 )); y=$(( 200 - i ))
  convert "$work/canvas.png" -fill white -stroke black \
    -draw "polygon $x,$y $x,$(( y + 14 )) $(( x + 4 )),$(( y + 10 )) $(( x + 9 )),$(( y + 10 ))" \
    "$work/frame$(printf %03d "$i").png"
done
convert -delay 4 "$work"/frame*.png -layers Optimize "$out/screen.gif"

convert -size 300x300 -seed 7 plasma:fractal -blur 0x2 "$work/scene.png"
frames=()
for i in $(seq 0 49); do frames+=( '(' "$work/scene.png" -crop "200x200+$(( i * 2 ))+$i" +repage ')' ); done
convert -delay 8 "${frames[@]}" "$out/photo.gif"

convert -size 1000x1000 -seed 3 plasma:fractal -blur 0x1 "$out/large.gif"
