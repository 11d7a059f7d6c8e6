#!/usr/bin/env bash
# Redraws the README's pictures (docs/main-screen.png, docs/gallery-*.png) from `PKokit --screenshots`: the
# control showcases, the dialog screens with a dialog open, and the media, store and
# lock screens. Needs ImageMagick's montage. Usage: scripts/gallery.sh [build dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/debug}"
shots="$(mktemp -d)"
trap 'rm -rf "$shots"' EXIT

"$build/demo/PKokit" --screenshots "$shots"

# One row of screens, each 130 units wide, in the order given.
row() {
  local out="$1"; shift
  local files=()
  for picture in "$@"; do files+=("$shots/$picture.png"); done
  montage "${files[@]}" -tile "${#files[@]}x1" -geometry 130x288+2+2 -background white \
    -colors 256 "PNG8:docs/$out"
}

convert "$shots/Form1.png" -colors 256 PNG8:docs/main-screen.png
row gallery-controls.png Form2 Form3 Form4 Form5 Form6 Form7-open Form8-open Form9 Form10 Form11
row gallery-dialogs.png Form12-open Form13-open Form14-open Form15-open Form16-open \
  Form17-open Form18-open Form19-open Form21-open Form22-open
row gallery-media.png Form20 Form23 Form24 Form25 Form26 Form27 Form28 Form29 Form30
echo "Pictures written to docs/"
