#!/usr/bin/env bash
# F11: the window fills the screen and the game goes on drawing in it, the
# scene fitted to the new shape; F11 again puts the window back to its size
# and place. $1 says under what:
#   openbox  a window manager that does fullscreen itself
#   bare     no window manager at all
# and $2 what is checked (toggle unless given):
#   toggle   there and back, the picture fitted
#   held     F11 held down is one press, however long
#   quick    presses faster than the window follows: none lost, and the
#            size and place come back
#   xrandr   the screen grown by xrandr after the start: F11 fills it (bare)
#   shrunk   the screen shrunk below the window's size, then grown back: F11
#            twice gives the window back its size and place each time (bare)
#   filling  a window asked to fill the screen: F11 twice leaves it so, and
#            the game drawing in it (bare)
#   gone-HOW-WHEN  openbox ended (HOW: exit or kill) before the game starts,
#            while it plays in its window, or while it fills the screen:
#            the game starts, and F11 goes on working its own way
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
manager=${1:?usage: fullscreen.sh openbox|bare [SCENARIO]}
scenario=${2:-toggle}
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

start_openbox() {
  openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
  WM_PID=$!
  wait_for wm_running || fail "openbox did not start: $(cat "$WORK/openbox.log")"
}

# Ends openbox ($1: exit, as asked to, or kill, as when it dies) and checks
# that it left the root naming its check window, which is gone.
end_openbox() {
  if [ "$1" = exit ]; then openbox --exit; else kill -KILL "$WM_PID"; fi
  wait "$WM_PID" 2>/dev/null || true
  WM_PID=
  local named
  named=$(xprop -root _NET_SUPPORTING_WM_CHECK | awk '/window id/ { print $NF }')
  [ -n "$named" ] || fail "openbox's $1 left no stale _NET_SUPPORTING_WM_CHECK"
  ! xwininfo -id "$named" >/dev/null 2>&1 || fail "openbox's check window $named outlived it"
}

full=${screen_width}x$screen_height+0+0

geometry=800x400+120+90
start_game() {
  GAME_ARGS=(-geometry "$geometry")
  game_start SAUCERS_FPS=30 SAUCERS_SOUND=0
  [ "$manager" = bare ] || wait_for managed || fail "openbox did not take the window over"
  wait_for fleet_drawn "$shot" || fail "nothing drawn"
  read_place
  before=$place
  echo "$manager: before: $before"
}

there_and_back() {
  game_keys F11
  wait_for placed_at "$full" || fail "$1: F11: the window is $place, not the whole screen"
  wait_for fleet_drawn "$WORK/full.ppm" || fail "$1: fullscreen: the fleet is not drawn whole"
  game_keys F11
  wait_for placed_at "$before" || fail "$1: F11 again: the window is $place, not $before"
  wait_for fleet_drawn "$shot" || fail "$1: back from fullscreen: nothing drawn"
  echo "$manager: $1: F11 there and back"
}

# The window stays at $1 for two seconds, read every 0.1 s.
stays_at() {
  for _ in $(seq 20); do
    read_place
    [ "$place" = "$1" ] || return 1
    sleep 0.1
  done
}

# The window comes to rest at $1 within a minute. Every odd press on the
# way fills the screen too, so a window seen there once may still be on
# its way: only where it rests tells a lost press.
settles_at() {
  local end=$((SECONDS + 60))
  while [ "$SECONDS" -lt "$end" ]; do
    placed_at "$1" && stays_at "$1" && return 0
    sleep 0.1
  done
  return 1
}

toggle() {
  start_game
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
}

# Held past the first repeat, with the X server's own key repeat.
hold_f11() {
  xdotool windowfocus --sync "$WID" 2>/dev/null || true
  xdotool keydown F11
  if ! wait_for placed_at "$1" || ! stays_at "$1"; then
    xdotool keyup F11
    fail "F11 held: the window went to $place, not staying at $1"
  fi
  xdotool keyup F11
}

held() {
  start_game
  hold_f11 "$full"
  hold_f11 "$before"
  kill -0 "$GAME_PID" || fail "the game ended"
  echo "$manager: F11 held: one toggle each time"
}

quick() {
  start_game
  local presses=4
  [ "$manager" = bare ] || presses=40
  # shellcheck disable=SC2046
  game_keys $(printf 'F11 %.0s' $(seq "$presses"))
  settles_at "$before" || fail "$presses quick presses: the window is $place, not $before"
  # shellcheck disable=SC2046
  game_keys $(printf 'F11 %.0s' $(seq $((presses - 1))))
  settles_at "$full" || fail "$((presses - 1)) quick presses: the window is $place, not $full"
  game_keys F11
  wait_for placed_at "$before" || fail "F11 after quick presses: the window is $place, not $before"
  echo "$manager: $presses and $((presses - 1)) quick presses: none lost, back to $before"
}

# Xvfb's screen starts at a mode of its own, smaller than its largest.
grown_screen() {
  xrandr --newmode 1280x800 0 1280 0 0 0 800 0 0 0
  xrandr --addmode screen 1280x800
  xrandr --output screen --mode 1280x800
  start_game
  xrandr --output screen --mode "${screen_width}x$screen_height"
  [ "$(xdpyinfo | awk '/dimensions:/ { print $2 }')" = "${screen_width}x$screen_height" ] || fail "xrandr did not grow the screen"
  there_and_back "the screen grown after the start"
}

shrunk_screen() {
  xrandr --newmode 1024x768 0 1024 0 0 0 768 0 0 0
  xrandr --addmode screen 1024x768
  geometry=1280x640+120+90
  start_game
  xrandr --output screen --mode 1024x768
  full=1024x768+0+0
  there_and_back "the screen shrunk below the window"
  xrandr --output screen --mode "${screen_width}x$screen_height"
  full=${screen_width}x$screen_height+0+0
  there_and_back "the screen grown again"
}

# A window that fills the screen from the start is where fullscreen puts
# it: the place to come back to is that one all the same.
filling() {
  geometry=$full
  start_game
  [ "$before" = "$full" ] || fail "-geometry $full gave $before"
  game_keys F11
  sleep 1
  game_keys F11
  sleep 1
  kill -0 "$GAME_PID" 2>/dev/null || fail "F11 twice ended the game"
  placed_at "$full" || fail "F11 twice: the window is $place, not $full"
  wait_for fleet_drawn "$shot" || fail "F11 twice: nothing drawn"
  echo "$manager: F11 twice with a window that fills the screen: still there, still drawn"
}

gone() {
  local how=$1 when=$2
  case $when in
    before)
      end_openbox "$how"
      manager=bare
      start_game
      ;;
    windowed)
      start_game
      end_openbox "$how"
      read_place
      before=$place
      ;;
    fullscreen)
      start_game
      game_keys F11
      wait_for placed_at "$full" || fail "F11 under openbox: the window is $place, not the whole screen"
      end_openbox "$how"
      # Gone while the window filled the screen: openbox's exit puts it
      # back itself, and F11 then fills the screen again; its death leaves
      # the window there, and F11 puts it back.
      sleep 1
      read_place
      if [ "$how" = kill ]; then
        [ "$place" = "$full" ] || fail "openbox killed: the window moved to $place"
        game_keys F11
        wait_for placed_at "$before" || fail "openbox killed while fullscreen, F11: the window is $place, not $before"
      else
        [ "$place" != "$full" ] || fail "openbox's exit left the window filling the screen"
        before=$place
      fi
      ;;
  esac
  there_and_back "openbox's $how $when the game"
  kill -0 "$GAME_PID" || fail "the game ended"
}

xvfb_start "${screen_width}x$screen_height"
case $manager in
  openbox) start_openbox ;;
  bare) ;;
  *) fail "unknown window manager $manager" ;;
esac
case $scenario in
  toggle | held | quick) "$scenario" ;;
  xrandr) grown_screen ;;
  shrunk) shrunk_screen ;;
  filling) filling ;;
  gone-*-*)
    IFS=- read -r _ how when <<<"$scenario"
    gone "$how" "$when"
    ;;
  *) fail "unknown scenario $scenario" ;;
esac
