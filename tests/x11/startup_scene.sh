#!/usr/bin/env bash
# The first drawn frame: ten columns by five rows of saucers, all left of the
# centre, the cannon at the bottom centre and the score left of it.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

xvfb_start
shot=$WORK/start.ppm
first_frame "$shot"
frame_complete "$shot" || fail "the first frame is not drawn top and bottom"
game_stop

read -r width height < <(probe size "$shot")
centre=$((width / 2))
bottom=$((height * 3 / 4))

read -r count gx0 gy0 gx1 gy1 < <(probe box green "$shot")
[ "$count" -gt 0 ] || fail "no saucer pixels"
[ "$gx1" -lt "$centre" ] || fail "saucers reach x=$gx1, the centre is $centre"
[ "$gy1" -lt $((height / 2)) ] || fail "saucers reach down to y=$gy1"

read -r rows rowY < <(probe clusters green "$shot" y)
read -r -a rowY <<<"$rowY"
[ "$rows" -eq 5 ] || fail "$rows rows of saucers (${rowY[*]})"
spacing=$(((rowY[4] - rowY[0]) / 4))
# The domes, not the bodies, stand apart in a row: count columns by them.
for y in "${rowY[@]}"; do
  read -r columns domeX < <(probe clusters white "$shot" x 0 $((y - spacing / 2 - 5)) "$centre" $((y + spacing / 3)))
  read -r -a domeX <<<"$domeX"
  [ "$columns" -eq 10 ] || fail "row at y=$y has $columns domes (${domeX[*]})"
  for x in "${domeX[@]}"; do
    [ "$(probe count green "$shot" $((x - 5)) "$y" $((x + 5)) $((y + spacing / 3)))" -gt 0 ] ||
      fail "no green body under the dome at ($x, $y)"
  done
done

read -r count cx0 cy0 cx1 cy1 < <(probe box lit "$shot" $((centre - 30)) "$bottom" $((centre + 30)) "$height")
[ "$count" -gt 0 ] || fail "no cannon at the bottom centre"
[ $(((cx0 + cx1) / 2 - centre)) -ge -3 ] && [ $(((cx0 + cx1) / 2 - centre)) -le 3 ] ||
  fail "cannon spans x=$cx0..$cx1, not centred on $centre"
[ "$(probe count white "$shot" "$cx0" "$cy0" $((cx1 + 1)) $((cy1 + 1)))" -gt 0 ] || fail "no white turret or barrel"

read -r count tx0 ty0 tx1 ty1 < <(probe box white "$shot" $((centre - 160)) "$bottom" $((centre - 30)) "$height")
[ "$count" -gt 0 ] || fail "no score text left of the cannon"
[ "$ty1" -gt $(((cy0 + cy1) / 2)) ] || fail "score text (y up to $ty1) not below the cannon's middle"
[ $((tx1 - tx0)) -lt 30 ] || fail "score text is $((tx1 - tx0)) pixels wide, not one digit"
[ "$(probe count lit "$shot" 0 "$bottom" $((centre - 160)) "$height")" -eq 0 ] || fail "something lit left of the score"
[ "$(probe count lit "$shot" $((centre + 30)) "$bottom" "$width" "$height")" -eq 0 ] || fail "something lit right of the cannon"
echo "start-up scene: 5 rows, 10 columns, saucers x<=$gx1, cannon x=$cx0..$cx1, score x=$tx0..$tx1"
