#!/usr/bin/env bash
# XInput pads in the Windows program, under a window manager, while another
# window has the keyboard focus: they do nothing, and a d-pad held while the
# focus leaves lets go.
# Pad 0 is the stand-in XInput (fake_xinput.cpp), loaded from the program's
# folder in place of Wine's, holding the buttons its file names.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/../x11/cannon_lib.sh"
: "${SAUCERS_FAKE_XINPUT:?SAUCERS_FAKE_XINPUT must name the stand-in xinput1_4.dll}"

HELPER_PIDS=()
trap 'for p in "${HELPER_PIDS[@]}"; do kill "$p" 2>/dev/null || true; done; _cleanup' EXIT

# Before any Wine program, winepath too: Wine's session takes the display
# its first program had.
xvfb_start
mkdir -p "$WORK/app"
cp "$SAUCERS_EXE" "$SAUCERS_FAKE_XINPUT" "$WORK/app/"
export SAUCERS_EXE=$WORK/app/saucers.exe
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;xinput1_4=n"
pad=$WORK/pad
export SAUCERS_PAD_FILE
SAUCERS_PAD_FILE=$(winepath -w "$pad" 2>/dev/null)
dpad_left=4
dpad_right=8
hold() { echo "$1" >"$pad.new" && mv "$pad.new" "$pad"; }
shot=$WORK/shot.ppm

# Through the window manager, which tells Wine's window it may take the
# focus: without one Wine never takes it back.
focus_to() {
  xdotool windowactivate --sync "$1" 2>/dev/null || true
  [ "$(xdotool getactivewindow)" = "$1" ] || fail "the focus did not go to window $1"
  # Wine takes the change as its own events come.
  sleep 0.5
}
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
cannon_moved() { [ "$(cannon_x2)" -ne "$1" ]; }
# The cannon stands still for a second, read every tenth.
cannon_still() {
  local at
  at=$(cannon_x2)
  for _ in $(seq 10); do
    sleep 0.1
    [ "$(cannon_x2)" -eq "$at" ] || return 1
  done
}

openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
HELPER_PIDS+=($!)
wait_for wm_running || fail "openbox did not start: $(cat "$WORK/openbox.log")"
hold 0
game_start SAUCERS_FPS=20 SAUCERS_SOUND=0
wait_for window_drawn "$shot" || fail "nothing drawn"
find_cannon "$shot"
xmessage -geometry +0+700 -title "typing elsewhere" "Typing elsewhere" >/dev/null 2>&1 &
HELPER_PIDS+=($!)
other=$(timeout 15 xdotool search --sync --onlyvisible --name '^typing elsewhere$' 2>/dev/null | head -n1) || true
[ -n "$other" ] || fail "no xmessage window"

focus_to "$WID"
from=$(cannon_x2)
hold $dpad_right
wait_for cannon_moved "$from" || fail "the d-pad held right did not move the cannon"
hold 0
cannon_still || fail "the cannon went on moving with the d-pad let go"
[ "$(cannon_x2)" -gt "$from" ] || fail "the d-pad held right moved the cannon left"
echo "the game's window focused: the pad plays"

focus_to "$other"
from=$(cannon_x2)
hold $dpad_left
sleep 1.5
[ "$(cannon_x2)" -eq "$from" ] || fail "the pad moved the cannon while another window had the focus"
hold 0
echo "another window focused: the pad does nothing"

# Held left, from near the middle: far from the edge that would stop it.
focus_to "$WID"
from=$(cannon_x2)
hold $dpad_left
wait_for cannon_moved "$from" || fail "the d-pad held left did not move the cannon with the focus back"
focus_to "$other"
cannon_still || fail "the cannon went on moving after the focus left with the d-pad held"
hold 0
focus_to "$WID"
cannon_still || fail "the cannon moved with the focus back and the pad let go"
echo "held while the focus left: let go"
