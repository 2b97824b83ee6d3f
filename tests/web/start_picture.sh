#!/usr/bin/env bash
# The page's first frame against the desktop game's first frame at the same
# size: equal within a small tolerance everywhere but on edges (antialiasing,
# and the text, drawn by the browser there); then the parts of the start
# picture by themselves: five rows of saucers, the cannon, the score where
# the desktop shows it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/lib.sh"
: "${SAUCERS_COMPARE:?SAUCERS_COMPARE must name the picture_compare tool}"

xvfb_start
first_frame "$WORK/native-raw.ppm"
frame_complete "$WORK/native-raw.ppm" || fail "the desktop's first frame is not drawn top and bottom"
game_stop
convert "$WORK/native-raw.ppm" -depth 8 "ppm:$WORK/native.ppm"

play first-frame
as_ppm first
web=$WORK/first.ppm
read -r width height < <(probe size "$web")
[ "$width" -eq 1280 ] && [ "$height" -eq 640 ] || fail "the canvas is ${width}x$height, not the window's 1280x640"

# Edges: pixels within 1 of a step of more than 16/255 between neighbours.
tolerance=4
read -r _ compared _ lit _ over _ largest < <("$SAUCERS_COMPARE" "$WORK/native.ppm" "$web" "$tolerance" 16 1)
echo "compared $compared pixels off the edges, $lit of them lit: $over differ by more than $tolerance/255, the largest by $largest"
[ "$lit" -gt 5000 ] || fail "only $lit lit pixels off the edges: the scene is missing"
[ "$over" -le $((lit / 1000)) ] || fail "$over pixels differ from the desktop's by more than $tolerance/255"

read -r rows _ < <(probe clusters green "$web" y)
[ "$rows" -eq 5 ] || fail "$rows rows of saucers"
bottom=$((height * 3 / 4))
read -r count cx0 _ cx1 _ < <(probe box lit "$web" $((width / 2 - 30)) "$bottom" $((width / 2 + 30)) "$height")
[ "$count" -gt 0 ] || fail "no cannon at the bottom centre"

# The score stands where the desktop's does, give or take the fonts.
score_box() { probe box white "$1" $((width / 2 - 160)) "$bottom" $((width / 2 - 30)) "$height"; }
read -r count tx0 ty0 tx1 ty1 < <(score_box "$web")
read -r native_count nx0 ny0 nx1 ny1 < <(score_box "$WORK/native.ppm")
[ "$count" -gt 0 ] && [ "$native_count" -gt 0 ] || fail "no score text (web $count, desktop $native_count white pixels)"
for pair in "$tx0 $nx0" "$ty0 $ny0" "$tx1 $nx1" "$ty1 $ny1"; do
  read -r a b <<<"$pair"
  [ $((a - b)) -ge -5 ] && [ $((a - b)) -le 5 ] ||
    fail "score at $tx0,$ty0..$tx1,$ty1 on the page, $nx0,$ny0..$nx1,$ny1 on the desktop"
done
echo "start picture: 5 rows of saucers, cannon x=$cx0..$cx1, score $tx0,$ty0..$tx1,$ty1 (desktop $nx0,$ny0..$nx1,$ny1)"
