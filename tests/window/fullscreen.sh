#!/usr/bin/env bash
# F11: the window fills the screen and the game goes on drawing in it, the
# scene fitted to the new shape; F11 again puts the window back to its size
# and place. $1 says under what:
#   openbox  a window manager that does fullscreen itself
#   bare     no window manager at all
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
manager=${1:?usage: fullscreen.sh openbox|bare}
source "$here/lib.sh"

WM_PID=
trap '[ -z "$WM_PID" ] || kill "$WM_PID" 2>/dev/null || true; _cleanup' EXIT

screen_width=1600
screen_height=1000
shot=$WORK/shot.ppm

# Sets place to "WIDTHxHEIGHT+X+Y" as xwininfo sees the window on screen.
read_place() {
  local info
  info=$(xwininfo -id "$WID")
  place=$(awk '/Width:/ { w = $2 } /Height:/ { h = $2 } /Absolute upper-left X:/ { x = $4 }
    /Absolute upper-left Y:/ { y = $4 } END { printf "%sx%s+%s+%s", w, h, x, y }' <<<"$info")
}
placed_at() {
  read_place
  [ "$place" = "$1" ]
}
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
managed() { xprop -id "$WID" WM_STATE 2>/dev/null | grep -q 'window state: Normal'; }

fleet_drawn() {
  window_drawn "$1" || return 1
  local rows
  read -r rows _ < <(probe clusters green "$1" y)
  [ "$rows" -eq 5 ]
}

xvfb_start "${screen_width}x$screen_height"
case $manager in
  openbox)
    openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
    WM_PID=$!
    wait_for wm_running || fail "openbox did not start: $(cat "$WORK/openbox.log")"
    ;;
  bare) ;;
  *) fail "unknown window manager $manager" ;;
esac

GAME_ARGS=(-geometry 800x400+120+90)
game_start SAUCERS_FPS=30 SAUCERS_SOUND=0
[ "$manager" = bare ] || wait_for managed || fail "openbox did not take the window over"
wait_for fleet_drawn "$shot" || fail "nothing drawn"
read_place
before=$place
echo "$manager: before: $before"

game_keys F11
wait_for placed_at "${screen_width}x$screen_height+0+0" || fail "F11: the window is $place, not the whole screen"
wait_for fleet_drawn "$WORK/full.ppm" || fail "fullscreen: the fleet is not drawn whole"
read -r width height < <(probe size "$WORK/full.ppm")
[ "$width" -eq "$screen_width" ] && [ "$height" -eq "$screen_height" ] || fail "fullscreen picture is ${width}x$height"
# The field fits the new shape: ten saucers in the top row, in the upper
# half, and the cannon at the bottom centre, as in any window.
read -r _ row_y _ < <(probe clusters green "$WORK/full.ppm" y)
read -r columns _ < <(probe clusters green "$WORK/full.ppm" x 0 $((row_y - 4)) "$width" $((row_y + 4)))
[ "$columns" -eq 10 ] || fail "fullscreen: $columns saucers in the top row"
read -r _ _ _ _ gy1 < <(probe box green "$WORK/full.ppm")
[ "$gy1" -lt $((height / 2)) ] || fail "fullscreen: saucers down to y=$gy1"
read -r count cx0 _ cx1 _ < <(probe box lit "$WORK/full.ppm" $((width / 2 - 40)) $((height * 3 / 4)) $((width / 2 + 40)) "$height")
[ "$count" -gt 0 ] && [ $(((cx0 + cx1) / 2 - width / 2)) -ge -3 ] && [ $(((cx0 + cx1) / 2 - width / 2)) -le 3 ] ||
  fail "fullscreen: no cannon at the bottom centre"
echo "$manager: F11: $place, the scene drawn to fit"

game_keys F11
wait_for placed_at "$before" || fail "F11 again: the window is $place, not $before"
wait_for fleet_drawn "$shot" || fail "back from fullscreen: nothing drawn"
kill -0 "$GAME_PID" || fail "the game ended"
echo "$manager: F11 again: back to $place"
