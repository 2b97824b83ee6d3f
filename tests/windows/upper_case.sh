#!/usr/bin/env bash
# Upper-case A and D, with Shift and with Caps Lock, reach the game as
# themselves under Windows too, and so do nothing; the lower-case keys
# still move the cannon afterwards.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"

cannon_box() {
  screenshot "$1"
  local width height
  read -r width height < <(probe size "$1")
  probe box lit "$1" $((width / 2 - 200)) $((height * 3 / 4)) $((width / 2 + 200)) $((height - 70))
}
moved_from() {
  read -r _ x0 _ x1 _ < <(cannon_box "$WORK/now.ppm")
  [ "$x0 $x1" != "$1" ]
}

xvfb_start 1600x1000
game_start SAUCERS_FPS=20 SAUCERS_SOUND=0
wait_for window_drawn "$WORK/start.ppm" || fail "nothing drawn"
read -r count x0 _ x1 _ < <(cannon_box "$WORK/start.ppm")
[ "$count" -gt 0 ] || fail "no cannon at the start"
start="$x0 $x1"

# Only one way each: a left and a right would cancel out. Caps Lock goes
# through the X server's keyboard (XTEST) to the focused window: sent to a
# window alone it would lock nothing.
xdotool windowfocus --sync "$WID" 2>/dev/null || xdotool windowfocus "$WID"
for keys in "shift+d shift+d" "shift+a shift+a" "Caps_Lock d d Caps_Lock" "Caps_Lock a a Caps_Lock"; do
  # shellcheck disable=SC2086
  xdotool key --delay 50 $keys
  sleep 1
  moved_from "$start" && fail "$keys moved the cannon from x=$start to $x0 $x1"
  echo "$keys: the cannon stays at x=$start"
done
# The same way in, lower case: the keys did arrive.
xdotool key --delay 50 d d
wait_for moved_from "$start" || fail "d d did not move the cannon afterwards"
echo "d d: the cannon moved from x=$start to $x0 $x1"
