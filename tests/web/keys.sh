#!/usr/bin/env bash
# Keys reach the game through the DevTools protocol as a player's would:
# upper-case A and D (Shift or Caps Lock) do nothing, d moves the cannon
# right, Left turns its barrel left, space puts the cannon's shot and the
# fleet's shots on screen, Escape ends the game and the page says so; a drag
# with the left button turns the view and a right click turns it back.
# Nothing on the console on the way (play.mjs checks).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/lib.sh"

play keys
for name in start upper-A upper-D moved turned fired dragged reset; do as_ppm "$name"; done
read -r width height < <(probe size "$WORK/start.ppm")
# The fleet stays far above the cannon: the bottom quarter shows only the
# cannon and, below it, the score.
band_top=$((height * 3 / 4))
cannon_box() { probe box lit "$WORK/$1.ppm" $((width / 2 - 120)) "$band_top" $((width / 2 + 120)) $((height - 100)); }

read -r count sx0 sy0 sx1 sy1 < <(cannon_box start)
[ "$count" -gt 0 ] || fail "no cannon at the start"
unit=$((sx1 - sx0 + 1))
for key in A D; do
  read -r count ux0 _ ux1 _ < <(cannon_box "upper-$key")
  [ "$count" -gt 0 ] && [ "$ux0" -eq "$sx0" ] && [ "$ux1" -eq "$sx1" ] ||
    fail "$key with Shift and with Caps Lock moved the cannon from x=$sx0..$sx1 to $ux0..$ux1"
done
echo "A and D, with Shift and with Caps Lock: the cannon stayed at x=$sx0..$sx1"
read -r count mx0 _ mx1 _ < <(cannon_box moved)
moved=$(((mx0 + mx1 - sx0 - sx1) / 2))
# Three steps of one body width each, give or take its antialiased rim.
[ "$moved" -ge $((3 * unit - 6)) ] && [ "$moved" -le $((3 * unit + 6)) ] ||
  fail "d d d moved the cannon $moved pixels, not 3 body widths of $unit"
echo "d d d: the cannon moved $moved pixels right (body $unit wide)"

# The barrel stands above the body: its white pixels, above the turret.
barrel_box() { probe box white "$WORK/$1.ppm" $((mx0 - unit)) $((sy0 - unit)) $((mx1 + unit)) $((sy0 + unit / 3)); }
read -r _ bx0 _ bx1 _ < <(barrel_box moved)
read -r _ tx0 _ tx1 _ < <(barrel_box turned)
[ $((tx0 + tx1)) -le $((bx0 + bx1 - 3)) ] || fail "five Left: the barrel went from x=$bx0..$bx1 to $tx0..$tx1"
echo "five Left: the barrel went from x=$bx0..$bx1 to $tx0..$tx1"

[ "$(probe count red "$WORK/turned.ppm")" -eq 0 ] || fail "red pixels before any shot"
# Every row of saucers has fired: red below each row, where its shots have
# flown a unit and a half, short of the next row (two units down).
read -r rows rowY < <(probe clusters green "$WORK/fired.ppm" y)
read -r -a rowY <<<"$rowY"
[ "$rows" -eq 5 ] || fail "$rows rows of saucers"
spacing=$(((rowY[4] - rowY[0]) / 4))
for y in "${rowY[@]}"; do
  [ "$(probe count red "$WORK/fired.ppm" 0 $((y + spacing / 4)) "$width" $((y + spacing)))" -gt 0 ] ||
    fail "no shots below the row of saucers at y=$y"
done
centre=$(((mx0 + mx1) / 2))
[ "$(probe count red "$WORK/fired.ppm" $((centre - 6 * unit)) $((sy0 - 4 * unit)) "$centre" $((sy1 + 1)))" -gt 0 ] ||
  fail "no cannon shot up and left of the cannon, where the barrel points"
echo "space: the cannon's shot and 5 rows of saucer shots on screen"

# Dragging down tilts the top of the field toward the viewer: the rows of
# saucers draw apart.
read -r rows rowY < <(probe clusters green "$WORK/dragged.ppm" y)
read -r -a rowY <<<"$rowY"
[ "$rows" -eq 5 ] || fail "$rows rows of saucers after the drag"
tilted=$(((rowY[4] - rowY[0]) / 4))
[ "$tilted" -ge $((spacing + 3)) ] || fail "after a drag down the rows are $tilted pixels apart, $spacing before"
echo "drag: rows $spacing pixels apart became $tilted"

# A right click puts the view back: the rows as far apart as at the start.
read -r rows rowY < <(probe clusters green "$WORK/reset.ppm" y)
read -r -a rowY <<<"$rowY"
[ "$rows" -eq 5 ] || fail "$rows rows of saucers after the right click"
again=$(((rowY[4] - rowY[0]) / 4))
[ "$again" -ge $((spacing - 1)) ] && [ "$again" -le $((spacing + 1)) ] ||
  fail "after a right click the rows are $again pixels apart, $spacing at the start"
echo "right click: the rows are $again pixels apart again"
