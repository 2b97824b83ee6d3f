#!/usr/bin/env bash
# d and a move the cannon, held to the field; the arrow keys turn the barrel,
# held to its limits; space fires the cannon along the barrel and every saucer.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

shot=$WORK/shot.ppm

# Succeeds when the cannon's centre is $1 steps right of the start; a
# quarter step is allowed. Sets moved (doubled pixels, to stay whole).
cannon_at() {
  screenshot "$shot"
  read -r count x0 _ x1 _ < <(probe box lit "$shot" $((cx0 - unit)) "$band_top" "$width" $((cy1 + 2)))
  moved=$((x0 + x1 - start_x2))
  local error=$((3 * moved - $1 * three_steps))
  [ "$count" -gt 0 ] && [ "$error" -ge $((-three_steps / 4)) ] && [ "$error" -le $((three_steps / 4)) ]
}

expect_steps() {
  wait_for cannon_at "$1" || fail "after $2 the cannon moved $((moved / 2)) pixels, not $1 steps of $((three_steps / 6))"
}

barrel_box() {
  probe box white "$1" $((cx0 - unit)) $((cy0 - unit)) $((cx1 + unit)) $((cy0 + unit / 3))
}

# Succeeds when the barrel's middle has moved a pixel and a half or more the way
# $1 says (-1 left, 1 right) from ux0..ux1. Sets bx0 and bx1.
barrel_turned() {
  screenshot "$2"
  read -r _ bx0 _ bx1 _ < <(barrel_box "$2")
  [ $(($1 * (bx0 + bx1 - ux0 - ux1))) -ge 3 ]
}

xvfb_start
# At 20 frames a second the fleet stays far above the cannon for minutes
# (unpaced, a fast renderer brings it down within the test), so the bottom
# quarter of the window shows only the score and the cannon; the score hangs
# below the cannon, so the cannon's rows show the cannon alone.
game_start SAUCERS_FPS=20
wait_for window_drawn "$shot" || fail "nothing drawn"
read -r width height < <(probe size "$shot")
band_top=$((height * 3 / 4))
read -r count cx0 cy0 cx1 cy1 < <(probe box lit "$shot" $((width / 2 - 30)) "$band_top" $((width / 2 + 30)) "$height")
[ "$count" -gt 0 ] || fail "no cannon at the start"
unit=$((cx1 - cx0 + 1))
read -r _ ux0 _ ux1 _ < <(barrel_box "$shot")

start_x2=$((cx0 + cx1))
three_steps=$((6 * unit))
game_keys d d d
# Measured once the cannon has gone at least two and a half body widths.
wait_for cannon_at 3 || [ "$moved" -ge $((5 * unit)) ] || fail "d d d moved the cannon $((moved / 2)) pixels"
three_steps=$moved
step=$((three_steps / 6))
# A step is the body's width, give or take its anti-aliased rim.
[ $((step - unit)) -ge -2 ] && [ $((step - unit)) -le 2 ] || fail "d d d: steps of $step pixels, the body is $unit wide"
game_keys a && expect_steps 2 "then a"
game_keys $(printf 'd %.0s' $(seq 30)) && expect_steps 20 "30 more d (the field ends at 20)"
game_keys $(printf 'a %.0s' $(seq 20)) && expect_steps 0 "20 a"
echo "cannon moves: ok (steps of $step pixels)"

game_keys Left Left Left Left Left
wait_for barrel_turned -1 "$WORK/left.ppm" || fail "Left: barrel x=$ux0..$ux1 became $bx0..$bx1"
echo "barrel turns left: $ux0..$ux1 became $bx0..$bx1"
game_keys $(printf 'Right %.0s' $(seq 10))
wait_for barrel_turned 1 "$WORK/right.ppm" || fail "Right: barrel x=$ux0..$ux1 became $bx0..$bx1"
echo "barrel turns right: $ux0..$ux1 became $bx0..$bx1"

# 20 steps of 4 degrees from -20 reach the 60 degree limit; more must not
# turn it further. Only a wait can show that nothing changes.
# Near 60 degrees the barrel lies almost level, below the box barrel_turned
# looks in; it shows left of the turret instead.
barrel_leans_left() {
  screenshot "$1"
  [ "$(probe count white "$1" $((cx0 - unit)) $((cy0 - unit)) $(((cx0 + cx1) / 2 - unit / 3)) $((cy0 + unit)))" -gt 0 ]
}
barrel_leans_left "$WORK/right.ppm" && fail "Right: white left of the turret with the barrel turned right"
game_keys $(printf 'Left %.0s' $(seq 20))
wait_for barrel_leans_left "$WORK/limit.ppm" || fail "Left: the barrel did not turn back"
game_sleep 1
screenshot "$WORK/limit.ppm"
game_keys Left Left Left Left Left
game_sleep 1
screenshot "$WORK/beyond.ppm"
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
# Every row fires: red just below each of the five rows of saucers. The
# shots' own rows are not counted, since the saucers hide parts of them and
# how much depends on how far they have flown when the picture is taken.
read -r -a rows < <(probe clusters green "$WORK/fired.ppm" y 0 0 "$width" "$band_top")
[ "${rows[0]}" -eq 5 ] || fail "${rows[0]} rows of saucers, not 5"
spacing=$(((rows[5] - rows[1]) / 4))
for centre in "${rows[@]:1}"; do
  [ "$(probe count red "$WORK/fired.ppm" 0 "$centre" "$width" $((centre + spacing * 3 / 4)))" -gt 0 ] ||
    fail "no saucer shots below the row at y=$centre"
done
[ "$(probe count red "$WORK/fired.ppm" $(((cx0 + cx1) / 2)) $((cy0 - 4 * unit)) $((cx1 + 6 * unit)) $((cy1 + 1)))" -eq 0 ] ||
  fail "red right of the cannon although the barrel leans left"
echo "fire: the cannon's shot leaves to the left, shots below all 5 rows of saucers"
