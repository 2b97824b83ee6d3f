# The score's box and grey levels in a screenshot of the game, for the text
# tests of every platform. Source after lib.sh.

# More than a bitmap smoothed as it is scaled up can take (at most 15 at
# twice the size), far fewer than a font's edges.
min_font_greys=32

# Sets count, tx0, ty0, tx1, ty1 (the score's inked box: as far as its
# pixels are at least half covered) and greys from a screenshot of the game
# in a window of $1: whatever is lit left of the cannon and below its top.
read_score() {
  local shot=$WORK/score-$1.ppm width height cx0 cy0
  wait_for window_drawn "$shot" || fail "$1: nothing drawn"
  read -r width height < <(probe size "$shot")
  [ "${width}x$height" = "$1" ] || fail "the window is ${width}x$height, not $1"
  read -r _ cx0 cy0 _ _ < <(probe box lit "$shot" $((width / 2 - width / 40)) $((height * 3 / 4)) $((width / 2 + width / 40)) "$height")
  read -r count tx0 ty0 tx1 ty1 < <(probe box lit "$shot" 0 "$cy0" "$cx0" "$height")
  [ "$count" -gt 0 ] || fail "$1: no score left of the cannon"
  greys=$(probe greys "$shot" "$tx0" "$ty0" $((tx1 + 1)) $((ty1 + 1)))
  read -r count tx0 ty0 tx1 ty1 < <(probe box inked "$shot" 0 "$cy0" "$cx0" "$height")
  echo "$1: score at x=$tx0..$tx1, y=$ty0..$ty1, $((ty1 - ty0 + 1)) rows, $greys grey levels"
}
