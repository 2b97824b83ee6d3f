#!/usr/bin/env bash
# d and a move the cannon, held to the field; the arrow keys turn the barrel,
# held to its limits; space fires the cannon along the barrel and every saucer.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

shot=$WORK/shot.ppm

# The cannon's centre, doubled to stay in whole pixels.
cannon_x2() {
  screenshot "$shot"
  read -r count x0 _ x1 _ < <(probe box lit "$shot" $((cx0 - unit)) "$band_top" "$width" "$height")
  [ "$count" -gt 0 ] || fail "no cannon"
  echo $((x0 + x1))
}

# Steps of one unit, measured by the first move; a quarter step is allowed.
expect_steps() {
  local moved error
  moved=$(($(cannon_x2) - start_x2))
  error=$((3 * moved - $1 * three_steps))
  [ "$error" -ge $((-three_steps / 4)) ] && [ "$error" -le $((three_steps / 4)) ] ||
    fail "after $2 the cannon moved $((moved / 2)) pixels, not $1 steps of $((three_steps / 6))"
}

barrel_box() {
  screenshot "$1"
  probe box white "$1" $((cx0 - unit)) $((cy0 - unit)) $((cx1 + unit)) $((cy0 + unit / 3))
}

xvfb_start
game_start
screenshot "$shot"
read -r width height < <(probe size "$shot")
# The fleet stays far above the cannon for minutes, so the bottom quarter
# of the window shows only the score and the cannon.
band_top=$((height * 3 / 4))
read -r count cx0 cy0 cx1 cy1 < <(probe box lit "$shot" $((width / 2 - 30)) "$band_top" $((width / 2 + 30)) "$height")
[ "$count" -gt 0 ] || fail "no cannon at the start"
unit=$((cx1 - cx0 + 1))

start_x2=$((cx0 + cx1))
game_keys d d d && sleep 0.5
three_steps=$(($(cannon_x2) - start_x2))
step=$((three_steps / 6))
# A step is the body's width, give or take its anti-aliased rim.
[ $((step - unit)) -ge -2 ] && [ $((step - unit)) -le 2 ] || fail "d d d: steps of $step pixels, the body is $unit wide"
game_keys a && sleep 0.5 && expect_steps 2 "then a"
game_keys $(printf 'd %.0s' $(seq 30)) && sleep 0.5 && expect_steps 20 "30 more d (the field ends at 20)"
game_keys $(printf 'a %.0s' $(seq 20)) && sleep 0.5 && expect_steps 0 "20 a"
echo "cannon moves: ok (steps of $step pixels)"

read -r _ ux0 _ ux1 _ < <(barrel_box "$WORK/upright.ppm")
game_keys Left Left Left Left Left && sleep 0.5
read -r _ lx0 _ lx1 _ < <(barrel_box "$WORK/left.ppm")
[ $((lx0 + lx1)) -lt $((ux0 + ux1)) ] || fail "Left: barrel x=$ux0..$ux1 became $lx0..$lx1"
game_keys $(printf 'Right %.0s' $(seq 10)) && sleep 0.5
read -r _ rx0 _ rx1 _ < <(barrel_box "$WORK/right.ppm")
[ $((rx0 + rx1)) -gt $((ux0 + ux1)) ] || fail "Right: barrel x=$ux0..$ux1 became $rx0..$rx1"
echo "barrel turns: upright $ux0..$ux1, left $lx0..$lx1, right $rx0..$rx1"

# 15 steps of 4 degrees reach the 60 degree limit; more must not turn it further.
game_keys $(printf 'Left %.0s' $(seq 20)) && sleep 0.5
barrel_box "$WORK/limit.ppm" >/dev/null
game_keys Left Left Left Left Left && sleep 0.5
barrel_box "$WORK/beyond.ppm" >/dev/null
area="$((cx0 - 2 * unit)) $((cy0 - 2 * unit)) $((cx1 + 2 * unit)) $((cy1 + 1))"
# shellcheck disable=SC2086
[ "$(probe diff "$WORK/limit.ppm" "$WORK/beyond.ppm" $area)" -eq 0 ] || fail "the barrel turned past its limit"
echo "barrel limit: ok"

[ "$(probe count red "$shot")" -eq 0 ] || fail "red pixels before any shot"
# The barrel leans left: the cannon's shot must rise to the left of it.
cannon_shot() {
  [ "$(probe count red "$1" $((cx0 - 6 * unit)) $((cy0 - 4 * unit)) $(((cx0 + cx1) / 2)) $((cy1 + 1)))" -gt 0 ]
}
game_freeze
game_keys space
shot_when "$WORK/fired.ppm" cannon_shot
read -r rows _ < <(probe clusters red "$WORK/fired.ppm" y 0 0 "$width" $((band_top - 80)))
[ "$rows" -eq 5 ] || fail "saucer shots in $rows rows, not 5"
[ "$(probe count red "$WORK/fired.ppm" $(((cx0 + cx1) / 2)) $((cy0 - 4 * unit)) $((cx1 + 6 * unit)) $((cy1 + 1)))" -eq 0 ] ||
  fail "red right of the cannon although the barrel leans left"
echo "fire: the cannon's shot leaves to the left, saucer shots in 5 rows"
