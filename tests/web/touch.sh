#!/usr/bin/env bash
# On a phone, upright and on its side: each on-screen button gives its key's
# effect on the picture (Move right and left move the cannon, Barrel left
# swings the barrel, Fire puts shots on screen), a held button repeats, two
# fingers work at once, and a drag on the field turns the view. play.mjs
# checks that the buttons are in view and off the field, counts the repeats
# and checks that the page neither scrolls nor zooms.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/lib.sh"

play touch

# The cannon's box: the first row of lit things below the middle of the
# picture (the score is the second).
cannon_box() {
  local picture=$1 width height lower rows
  read -r width height < <(probe size "$picture")
  lower=$((height / 2))
  read -r -a rows < <(probe clusters lit "$picture" y 0 "$lower" "$width" "$height")
  [ "${rows[0]}" -ge 2 ] || fail "no cannon and score in $picture"
  local half=$(((rows[2] - rows[1]) / 2))
  probe box lit "$picture" 0 $((rows[1] - half)) "$width" $((rows[1] + half))
}
centre_of() { read -r _ x0 _ x1 _ < <(cannon_box "$1"); echo $(((x0 + x1) / 2)); }

for orientation in portrait landscape; do
  shot() { echo "$WORK/touch-$orientation-$1.ppm"; }
  for picture in start moved turned held both fired dragged; do as_ppm "touch-$orientation-$picture"; done
  read -r count x0 y0 x1 _ < <(cannon_box "$(shot start)")
  [ "$count" -gt 0 ] || fail "$orientation: no cannon at the start"
  unit=$((x1 - x0 + 1))
  start=$(centre_of "$(shot start)")
  moved=$(centre_of "$(shot moved)")
  # Three times right and once left: two body widths right.
  [ $((moved - start)) -ge $((2 * unit - 4)) ] && [ $((moved - start)) -le $((2 * unit + 4)) ] ||
    fail "$orientation: the buttons moved the cannon $((moved - start)) px, not 2 body widths of $unit"
  # The barrel's white, above the turret, leans left.
  barrel() { probe box white "$(shot "$1")" $((moved - 2 * unit)) $((y0 - unit)) $((moved + 2 * unit)) $((y0 + unit / 4)); }
  read -r _ bx0 _ bx1 _ < <(barrel moved)
  read -r _ tx0 _ tx1 _ < <(barrel turned)
  [ $((tx0 + tx1)) -le $((bx0 + bx1 - 3)) ] || fail "$orientation: Barrel left moved the barrel from x=$bx0..$bx1 to $tx0..$tx1"
  held=$(centre_of "$(shot held)")
  [ $((moved - held)) -ge $((5 * unit - 4)) ] ||
    fail "$orientation: Move left held for six moves moved the cannon $((moved - held)) px, a body is $unit"
  both=$(centre_of "$(shot both)")
  [ "$both" -gt "$held" ] || fail "$orientation: Move right held with a second finger on Fire did not move the cannon"
  [ "$(probe count red "$(shot fired)")" -gt 0 ] || fail "$orientation: no shots after Fire"
  read -r rows rowY < <(probe clusters green "$(shot start)" y)
  read -r -a rowY <<<"$rowY"
  spacing=$(((rowY[4] - rowY[0]) / 4))
  read -r rows rowY < <(probe clusters green "$(shot dragged)" y)
  read -r -a rowY <<<"$rowY"
  [ "$rows" -eq 5 ] || fail "$orientation: $rows rows of saucers after the drag"
  [ $(((rowY[4] - rowY[0]) / 4)) -ge $((spacing + 2)) ] || fail "$orientation: a drag down the field did not tilt the view"
  echo "$orientation: moved $((moved - start)) px, held $((moved - held)) px left (a body is $unit px), barrel turned, shots, view tilted"
done
