#!/usr/bin/env bash
# Odd -geometry requests: an oversize one is held to the screen (1280x1024
# here), a tiny one is kept, a size of 1 gives the default; each window
# opens where asked if it fits there, and the game keeps drawing in it.
# The rest of the arithmetic is in the support tests.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

shot=$WORK/shot.ppm

# Sets X, Y, WIDTH and HEIGHT of the game's window.
window_geometry() {
  eval "$(xdotool getwindowgeometry --shell "$WID")"
}

window_gone() { ! xwininfo -id "$1" >/dev/null 2>&1; }

some_green() {
  screenshot "$1"
  [ "$(probe count green "$1")" -gt 0 ]
}

fleet_drawn() {
  window_drawn "$1" || return 1
  local rows
  read -r rows _ < <(probe clusters green "$1" y)
  [ "$rows" -eq 5 ]
}

# try GEOMETRY EXPECTED_GEOMETRY CHECK
try() {
  GAME_ARGS=(-geometry "$1")
  game_launch SAUCERS_FPS=30
  game_thaw
  window_geometry
  [ "${WIDTH}x${HEIGHT}+$X+$Y" = "$2" ] || fail "-geometry $1 gave ${WIDTH}x${HEIGHT}+$X+$Y, not $2"
  wait_for "$3" "$shot" || fail "-geometry $1: nothing drawn"
  # A few more frames: the X errors came with the first image uploads.
  sleep 1
  kill -0 "$GAME_PID" 2>/dev/null || fail "-geometry $1: the game ended: $(cat "$WORK/game.out")"
  ! grep -q "X Error" "$WORK/game.out" || fail "-geometry $1: $(cat "$WORK/game.out")"
  game_stop
  # The next game's window may get this one's id: let the server finish
  # with it first.
  wait_for window_gone "$WID" || fail "-geometry $1: the window outlived the game"
  echo "-geometry $1: ${WIDTH}x${HEIGHT}+$X+$Y, drawn"
}

xvfb_start
try 100000x100000 1280x1024+0+0 fleet_drawn
try 70000x400+20+300 1280x400+0+300 fleet_drawn
try 40x20+30+40 40x20+30+40 some_green
try 2x2 2x2+0+0 true
try 1x1 1280x640+0+0 fleet_drawn
