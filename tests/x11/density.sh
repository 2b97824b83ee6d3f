#!/usr/bin/env bash
# A dense screen, as the X resources say (Xft.dpi, set with xrdb): the
# default window is dpi / 96 times the usual 1280x640, held to the screen at
# its shape; -geometry still gives exactly what it asks. The density is read
# from the display freeglut opens, -display's too.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

shot=$WORK/shot.ppm

window_size() {
  eval "$(xdotool getwindowgeometry --shell "$WID")"
  echo "${WIDTH}x${HEIGHT}+$X+$Y"
}
window_gone() { ! xwininfo -id "$1" >/dev/null 2>&1; }

# try XFT_DPI EXPECTED [GAME ARGUMENTS...], with the environment game_env.
game_env=()
try() {
  local dpi=$1 expected=$2 got
  shift 2
  if [ -n "$dpi" ]; then echo "Xft.dpi: $dpi" | xrdb -nocpp -load -; else xrdb -nocpp -load /dev/null; fi
  GAME_ARGS=("$@")
  game_start SAUCERS_FPS=30 SAUCERS_SOUND=0 ${game_env[@]+"${game_env[@]}"}
  got=$(window_size)
  [ "$got" = "$expected" ] || fail "Xft.dpi ${dpi:-unset} $*: the window is $got, not $expected"
  wait_for window_drawn "$shot" || fail "Xft.dpi ${dpi:-unset} $*: nothing drawn"
  game_stop
  wait_for window_gone "$WID" || fail "the window outlived the game"
  echo "Xft.dpi ${dpi:-unset} $*: $got"
}

xvfb_start 2560x1440
try "" 1280x640+0+0
try 96 1280x640+0+0
try 192 2560x1280+0+0
try 144 1920x960+0+0
try 192 800x400+10+20 -geometry 800x400+10+20
try 192 1280x640+0+0 -geometry 1280x640
try 288 2560x1280+0+0
# The game's DISPLAY names no server: the density comes from the display
# freeglut opens.
game_env=(DISPLAY=:999)
try 192 2560x1280+0+0 -display "$DISPLAY"
