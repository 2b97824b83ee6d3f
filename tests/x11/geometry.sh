#!/usr/bin/env bash
# Odd -geometry requests: an oversize one is held to the screen (1280x1024
# here), a tiny one is kept, a size of 1 gives the default; each window
# opens where asked if it fits there, and the game keeps drawing in it.
# The rest of the arithmetic is in the support tests.
# With "openbox" as $1, under a window manager: the window's frame is held
# to the screen, and to the work area a panel leaves.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
manager=${1:-bare}

HELPER_PIDS=()
trap 'for p in "${HELPER_PIDS[@]}"; do kill "$p" 2>/dev/null || true; done; _cleanup' EXIT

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

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
managed() { xprop -id "$WID" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; }

# Sets LEFT, RIGHT, TOP and BOTTOM of the frame, and the area windows may
# take: AREA_X, AREA_Y, AREA_W, AREA_H.
frame_and_area() {
  IFS=', ' read -r LEFT RIGHT TOP BOTTOM < <(xprop -id "$WID" _NET_FRAME_EXTENTS | sed 's/.*= //')
  IFS=', ' read -r AREA_X AREA_Y AREA_W AREA_H _ < <(xprop -root _NET_WORKAREA | sed 's/.*= //')
}

# try_framed GEOMETRY HOW: the window, frame and all, in the work area, and
# as HOW says: "fills" the area, "kept" at its size and place, "pushed"
# to the area's right and bottom edges at its size.
try_framed() {
  GAME_ARGS=(-geometry "$1")
  game_start SAUCERS_FPS=30 SAUCERS_SOUND=0
  wait_for managed || fail "openbox did not frame the window"
  wait_for fleet_drawn "$shot" || fail "-geometry $1: nothing drawn"
  # Where the window stands on the screen; xdotool counts the frame twice.
  eval "$(xwininfo -id "$WID" | awk '/Width:/ { print "WIDTH=" $2 } /Height:/ { print "HEIGHT=" $2 }
    /Absolute upper-left X:/ { print "X=" $4 } /Absolute upper-left Y:/ { print "Y=" $4 }')"
  frame_and_area
  local x0=$((X - LEFT)) y0=$((Y - TOP)) x1=$((X + WIDTH + RIGHT)) y1=$((Y + HEIGHT + BOTTOM))
  local what="-geometry $1 gave ${WIDTH}x${HEIGHT}+$X+$Y, framed $x0,$y0 to $x1,$y1 in ${AREA_W}x$AREA_H+$AREA_X+$AREA_Y"
  [ "$x0" -ge "$AREA_X" ] && [ "$y0" -ge "$AREA_Y" ] && [ "$x1" -le $((AREA_X + AREA_W)) ] &&
    [ "$y1" -le $((AREA_Y + AREA_H)) ] || fail "$what: out of the work area"
  local asked=${1%%+*} at=${1#*+}
  case $2 in
    fills) [ "$x1" -eq $((AREA_X + AREA_W)) ] && [ "$y1" -eq $((AREA_Y + AREA_H)) ] || fail "$what: not filling it" ;;
    kept) [ "${WIDTH}x$HEIGHT" = "$asked" ] && [ "$x0+$y0" = "$at" ] || fail "$what: not as asked" ;;
    pushed)
      [ "${WIDTH}x$HEIGHT" = "$asked" ] && [ "$x1" -eq $((AREA_X + AREA_W)) ] && [ "$y1" -eq $((AREA_Y + AREA_H)) ] ||
        fail "$what: not pushed just inside"
      ;;
  esac
  game_stop
  wait_for window_gone "$WID" || fail "-geometry $1: the window outlived the game"
  echo "$what: $2"
}

# A window that keeps a side of the screen for itself, as a panel does:
# start_panel NAME GEOMETRY STRUT AREA, the work area it leaves as
# _NET_WORKAREA says it.
start_panel() {
  xmessage -geometry "$2" -title "$1" "$1" >/dev/null 2>&1 &
  HELPER_PIDS+=($!)
  local panel
  panel=$(timeout 15 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n1) || true
  [ -n "$panel" ] || fail "no $1 window"
  xprop -id "$panel" -f _NET_WM_STRUT 32c -set _NET_WM_STRUT "$3"
  panel_area=$4
  area_shrunk() { xprop -root _NET_WORKAREA | grep -q "= $panel_area"; }
  wait_for area_shrunk || fail "the $1 left the work area at $(xprop -root _NET_WORKAREA)"
}

xvfb_start
if [ "$manager" = openbox ]; then
  openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
  HELPER_PIDS+=($!)
  wait_for wm_running || fail "openbox did not start: $(cat "$WORK/openbox.log")"
  try_framed 5000x3000 fills
  try_framed 1000x500+1500+900 pushed
  try_framed 800x400+100+200 kept
  start_panel panel 1280x100+0+924 "0, 0, 0, 100" "0, 0, 1280, 924"
  try_framed 5000x3000 fills
  try_framed 1000x500+1500+900 pushed
  # A panel on the left as well: the area starts right of it and still ends
  # at the screen's right edge.
  start_panel dock 48x924+0+0 "48, 0, 0, 100" "48, 0, 1232, 924"
  try_framed 5000x3000 fills
  try_framed 1000x500+1500+900 pushed
  try_framed 800x400+100+200 kept
  exit 0
fi
try 100000x100000 1280x1024+0+0 fleet_drawn
try 70000x400+20+300 1280x400+0+300 fleet_drawn
try 40x20+30+40 40x20+30+40 some_green
try 2x2 2x2+0+0 true
try 1x1 1280x640+0+0 fleet_drawn
