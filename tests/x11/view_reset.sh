#!/usr/bin/env bash
# A left drag turns the view so that the rows of the fleet slant; a right
# click, and a left double click, turn it back: the rows lie level again,
# as far apart as at the start.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

# Sets rows and rowY (centres) from the green clusters of screenshot $1.
fleet_rows() {
  read -r rows rowY < <(probe clusters green "$1" y)
  read -r -a rowY <<<"$rowY"
}

# Succeeds when each row's left and right ends stand at the same height.
rows_level() {
  local y x0 x1 third ly0 ly1 ry0 ry1 left right
  for y in "${rowY[@]}"; do
    read -r _ x0 _ x1 _ < <(probe box green "$1" 0 $((y - half_spacing)) "$width" $((y + half_spacing)))
    third=$(((x1 - x0) / 3))
    read -r _ _ ly0 _ ly1 < <(probe box green "$1" "$x0" $((y - half_spacing)) $((x0 + third)) $((y + half_spacing)))
    read -r _ _ ry0 _ ry1 < <(probe box green "$1" $((x1 - third)) $((y - half_spacing)) $((x1 + 1)) $((y + half_spacing)))
    left=$((ly0 + ly1))
    right=$((ry0 + ry1))
    # Doubled centres: 4 is two pixels.
    [ $((left - right)) -ge -4 ] && [ $((left - right)) -le 4 ] || return 1
  done
}

# Five level rows, spaced as at the start within two pixels.
as_at_start() {
  window_drawn "$1" || return 1
  fleet_rows "$1"
  [ "$rows" -eq 5 ] || return 1
  local spacing=$(((rowY[4] - rowY[0]) / 4))
  [ $((spacing - start_spacing)) -ge -2 ] && [ $((spacing - start_spacing)) -le 2 ] || return 1
  rows_level "$1"
}

turned() {
  window_drawn "$1" || return 1
  fleet_rows "$1"
  [ "$rows" -ne 5 ] || ! rows_level "$1"
}

# A left drag from the middle of the window, up and to the right.
drag() {
  xdotool mousemove --window "$WID" 640 320 mousedown 1
  for step in 1 2 3 4 5; do
    xdotool mousemove --window "$WID" $((640 + 20 * step)) $((320 - 8 * step))
  done
  xdotool mouseup 1
  wait_for turned "$WORK/turned.ppm" || fail "the drag did not turn the view"
}

xvfb_start
game_start SAUCERS_FPS=30
shot=$WORK/start.ppm
wait_for window_drawn "$shot" || fail "nothing drawn"
read -r width height < <(probe size "$shot")
fleet_rows "$shot"
[ "$rows" -eq 5 ] || fail "$rows rows of saucers at the start (${rowY[*]})"
start_spacing=$(((rowY[4] - rowY[0]) / 4))
half_spacing=$((start_spacing / 2))
rows_level "$shot" || fail "the rows are not level at the start"
echo "start: rows at ${rowY[*]}, level"

drag
echo "drag: the rows slant"
xdotool click 3
wait_for as_at_start "$WORK/right.ppm" || fail "after a right click: $rows rows at ${rowY[*]}, not level as at the start"
echo "right click: rows at ${rowY[*]}, level again"

drag
# Frozen, the game reads both clicks together, as a fast hand makes them
# whatever the load on this machine.
game_freeze
xdotool mousemove --window "$WID" 400 500 click --repeat 2 --delay 60 1
game_thaw
wait_for as_at_start "$WORK/double.ppm" || fail "after a double click: $rows rows at ${rowY[*]}, not level as at the start"
echo "left double click: rows at ${rowY[*]}, level again"
game_stop
