# The cannon in screenshots of the game, for the pad tests of every
# platform. Source after lib.sh.

# Sets width, height, the cannon's box at the start (cx0, cy0, cx1, cy1),
# its body's width (unit) and the rows of its body (body_top, body_bottom)
# from screenshot $1 of a game just started.
find_cannon() {
  local count
  read -r width height < <(probe size "$1")
  read -r count cx0 cy0 cx1 cy1 < <(probe box lit "$1" $((width / 2 - 30)) $((height * 3 / 4)) $((width / 2 + 30)) "$height")
  [ "$count" -gt 0 ] || fail "no cannon at the start"
  unit=$((cx1 - cx0 + 1))
  # The body, below the turret and barrel.
  body_top=$(((cy0 + cy1) / 2 + 2))
  body_bottom=$((cy1 + 1))
}

# Doubled x of the cannon's body centre, from a screenshot $shot taken now;
# the body's rows show nothing else while no shot is near.
cannon_x2() {
  screenshot "$shot"
  local count x0 x1
  read -r count x0 _ x1 _ < <(probe box lit "$shot" 0 "$body_top" "$width" "$body_bottom")
  [ "$count" -gt 0 ] || fail "no cannon's body in the picture"
  echo $((x0 + x1))
}
