#!/usr/bin/env bash
# Sharp on every screen: at pixel ratios 1, 2 and 3 and two widths the
# drawing buffer is the canvas's size in device pixels (held to 2.5 million
# pixels on this software renderer) and the score keeps its place (play.mjs
# checks both); a frame drawn at ratio 2 is sharper than one drawn at ratio 1
# and scaled up, as the page looked before it followed the ratio.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/lib.sh"

play pixel-ratio
as_ppm ratio-640-2
read -r width height < <(probe size "$WORK/ratio-640-2.ppm")
[ "$width" -eq 1280 ] && [ "$height" -eq 640 ] || fail "the ratio-2 picture is ${width}x$height device pixels"
# Scaled as a browser scales a canvas: bilinear.
convert "$WORK/ratio-640-1.png" -filter Triangle -resize 200% -depth 8 "ppm:$WORK/scaled.ppm"
sharp=$(probe sharpness "$WORK/ratio-640-2.ppm")
soft=$(probe sharpness "$WORK/scaled.ppm")
awk -v a="$sharp" -v b="$soft" 'BEGIN { exit !(a > 1.5 * b) }' ||
  fail "drawn at ratio 2 the picture is not sharper: $sharp against $soft scaled up from ratio 1"
echo "sharpness at ratio 2: $sharp; ratio 1 scaled up: $soft"
