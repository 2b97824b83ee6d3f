#!/usr/bin/env bash
# Gamepads in the real game, made of SDL's virtual joysticks by the
# preloaded virtual_pad ($1 says what is checked):
#   table     each input once: the key it stands for, once, or nothing;
#             Start pauses and resumes
#   repeat    a held d-pad and a held stick repeat at a held key's pace,
#             late allowed, never early
#   plug      no pad and nothing said; a pad plugged in during play works
#             at once, one pulled out while held lets go; of several pads
#             any plays
#   no_sdl    SDL's joystick start fails: nothing said, the keyboard plays,
#             and the pads are never read
#   jitter    a stick and a trigger resting near half way, their noise
#             crossing it at every reading: one press, then a held key's
#             repeats, never a press per crossing
#   silent_bus  a session bus that accepts and never answers, which SDL's
#             start waits on for ever: the window comes, the keyboard
#             plays, Escape and a lost X server end the game at once
#   frozen_bus  a bus daemon stopped, then let go on: the same until it
#             answers, and then the pads join
#   focus     another window has the keyboard focus: the pads do nothing,
#             and what they held is let go when the focus leaves
#   pointer_root  the window framed as a reparenting window manager frames
#             it, the focus left to the window under the pointer
#             (PointerRoot): the pads play with the pointer in the game's
#             window, and not with it on the frame or outside
# Keys are counted by virtual_pad: the keyboard callback's calls between
# two readings of the pads.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
mode=${1:?usage: pad.sh table|repeat|plug|no_sdl|jitter|silent_bus|frozen_bus|focus|pointer_root}
source "$here/lib.sh"
source "$here/cannon_lib.sh"
: "${SAUCERS_VIRTUAL_PAD:?SAUCERS_VIRTUAL_PAD must name the virtual pad library}"

HELPER_PIDS=()
trap 'for p in "${HELPER_PIDS[@]}"; do kill -CONT "$p" 2>/dev/null || true; kill "$p" 2>/dev/null || true; done; _cleanup' EXIT

shot=$WORK/shot.ppm
answers=0
ANSWER=()

# Sends a command to virtual_pad and waits for its answer; sets ANSWER to
# its words: ok|error MS READS KEYS [PAD].
pad_answer() {
  echo "$*" >"$WORK/pad.in"
  answers=$((answers + 1))
  for _ in $(seq 1500); do
    [ "$(wc -l <"$WORK/pad.out")" -ge "$answers" ] && break
    sleep 0.01
  done
  read -r -a ANSWER < <(sed -n "${answers}p" "$WORK/pad.out")
}

# The same, and the answer must be ok.
pad() {
  pad_answer "$@"
  [ "${ANSWER[0]:-}" = ok ] || fail "pad $*: ${ANSWER[*]:-no answer}"
}

# Sets KEYS to the keys taken so far. Not in a subshell: the answers are
# counted here.
keys_so_far() {
  pad reads 1
  KEYS=${ANSWER[3]}
}

# press PAD button NAME | press PAD axis NAME VALUE, and the same to let go:
# a stick back to the middle, a trigger out to its end.
press() {
  if [ "$2" = button ]; then pad button "$1" "$3" 1; else pad axis "$1" "$3" "$4"; fi
}
let_go() {
  case $2:$3 in
    button:*) pad button "$1" "$3" 0 ;;
    axis:*trigger) pad axis "$1" "$3" -32768 ;;
    *) pad axis "$1" "$3" 0 ;;
  esac
}

# Pressed until the game has read it twice, then let go, and read twice
# again: a frame or two, far below the first repeat.
tap() {
  press "$@"
  pad reads 2
  let_go "$@"
  pad reads 2
}

# Sets TAKEN to the keys the game took from what "$@" runs.
keys_from() {
  keys_so_far
  local before=$KEYS
  "$@" >/dev/null
  keys_so_far
  TAKEN=$((KEYS - before))
}

# The cannon, its barrel and the room they swing in, for pictures compared.
cannon_region() { echo "$((cx0 - 3 * unit)) $((cy0 - 3 * unit)) $((cx1 + 3 * unit)) $((cy1 + 1))"; }

# A picture of the cannon once it has stood still for a moment.
still_cannon() {
  local previous=$WORK/still-previous.ppm
  screenshot "$previous"
  for _ in $(seq 100); do
    game_sleep 0.2
    screenshot "$1"
    # shellcheck disable=SC2046
    [ "$(probe diff "$previous" "$1" $(cannon_region))" -eq 0 ] && return 0
    cp "$1" "$previous"
  done
  fail "the cannon did not stand still"
}

# shellcheck disable=SC2046
same_cannon() { [ "$(probe diff "$1" "$2" $(cannon_region))" -eq 0 ]; }

start_game() {
  [ -p "$WORK/pad.in" ] || mkfifo "$WORK/pad.in"
  : >"$WORK/pad.out"
  answers=0
  # At 20 frames a second the fleet stays far above the cannon for minutes.
  game_start SAUCERS_FPS=20 SAUCERS_SOUND=0 ASAN_OPTIONS=verify_asan_link_order=0 \
    LD_PRELOAD="$SAUCERS_VIRTUAL_PAD" SAUCERS_PAD_COMMANDS="$WORK/pad.in" SAUCERS_PAD_ANSWERS="$WORK/pad.out" "$@"
  wait_for window_drawn "$shot" || fail "nothing drawn"
  find_cannon "$shot"
}

# The cannon moved $1 steps (-1, 0 or 1) since $2 (doubled x); a step is a
# body's width, give or take a quarter. Sets moved.
moved_by() {
  moved=$(($(cannon_x2) - $2))
  local error=$((moved - 2 * $1 * unit))
  [ "$error" -ge $((-unit / 2)) ] && [ "$error" -le $((unit / 2)) ]
}
expect_moved() {
  moved_by "$1" "$2" || fail "$3: the cannon moved $((moved / 2)) pixels, not $1 steps of $unit"
}

# Shots: the cannon's, and the fleet's answer to it.
some_red() {
  screenshot "$1"
  [ "$(probe count red "$1")" -gt 0 ]
}
no_red() { ! some_red "$1"; }

# The notes over the field are yellow.
noted() { screenshot "$1" && [ "$(probe count yellow "$1")" -gt 20 ]; }
not_noted() { screenshot "$1" && [ "$(probe count yellow "$1")" -eq 0 ]; }

tap_five_times() {
  for _ in 1 2 3 4 5; do tap 0 "$@"; done
}

table() {
  start_game SAUCERS_PADS=1
  # Input, then what it does: a step left or right, a swing of the barrel,
  # a shot, or nothing.
  local inputs=(
    "button dpleft:move -1" "button dpright:move 1"
    "axis leftx -32768:move -1" "axis leftx 32767:move 1" "axis leftx 12000:move 0" "axis lefty 32767:move 0"
    "button leftshoulder:barrel Left" "button rightshoulder:barrel Right"
    "axis rightx -32768:barrel Left" "axis rightx 32767:barrel Right" "axis righty -32768:nothing"
    "button b:nothing" "button start:pause" "axis lefttrigger 32767:nothing" "axis righttrigger -16000:nothing"
    "button a:fire" "axis righttrigger 32767:fire"
  )
  local row input effect before
  for row in "${inputs[@]}"; do
    # shellcheck disable=SC2086
    read -r -a input <<<"${row%%:*}"
    read -r -a effect <<<"${row#*:}"
    case ${effect[0]} in
      move)
        before=$(cannon_x2)
        keys_from tap 0 "${input[@]}"
        [ "$TAKEN" -eq $((effect[1] == 0 ? 0 : 1)) ] || fail "${row%%:*}: $TAKEN keys"
        expect_moved "${effect[1]}" "$before" "${row%%:*}"
        ;;
      barrel)
        # Five taps must leave the barrel where five presses of the arrow
        # key do, and the other arrow five times must bring it back.
        local back=Left
        [ "${effect[1]}" = Left ] && back=Right
        still_cannon "$WORK/start.ppm"
        game_keys "${effect[1]}" "${effect[1]}" "${effect[1]}" "${effect[1]}" "${effect[1]}"
        still_cannon "$WORK/by-key.ppm"
        same_cannon "$WORK/start.ppm" "$WORK/by-key.ppm" && fail "five ${effect[1]} keys left the barrel as it was"
        game_keys $back $back $back $back $back
        still_cannon "$WORK/back.ppm"
        same_cannon "$WORK/start.ppm" "$WORK/back.ppm" || fail "the barrel did not come back"
        keys_from tap_five_times "${input[@]}"
        [ "$TAKEN" -eq 0 ] || fail "${row%%:*}: $TAKEN keyboard keys"
        still_cannon "$WORK/by-pad.ppm"
        same_cannon "$WORK/by-key.ppm" "$WORK/by-pad.ppm" || fail "${row%%:*} five times is not ${effect[1]} five times"
        game_keys $back $back $back $back $back
        still_cannon "$WORK/back.ppm"
        same_cannon "$WORK/start.ppm" "$WORK/back.ppm" || fail "${row%%:*}: the barrel did not come back"
        ;;
      fire)
        # Until the last shots have left the window.
        wait_for no_red "$WORK/unfired.ppm" || fail "shots stay in the window"
        keys_from tap 0 "${input[@]}"
        [ "$TAKEN" -eq 1 ] || fail "${row%%:*}: $TAKEN keys"
        wait_for some_red "$WORK/fired.ppm" || fail "${row%%:*}: no shot"
        ;;
      pause)
        # Start holds the game, "Paused" over it, and Start again lets it go.
        tap 0 "${input[@]}"
        wait_for noted "$WORK/paused.ppm" || fail "${row%%:*}: no Paused on the field"
        tap 0 "${input[@]}"
        wait_for not_noted "$WORK/resumed.ppm" || fail "${row%%:*} again: still paused"
        ;;
      nothing)
        still_cannon "$WORK/start.ppm"
        keys_from tap 0 "${input[@]}"
        [ "$TAKEN" -eq 0 ] || fail "${row%%:*}: $TAKEN keys"
        still_cannon "$WORK/after.ppm"
        same_cannon "$WORK/start.ppm" "$WORK/after.ppm" || fail "${row%%:*} changed the cannon"
        ;;
    esac
    echo "${row%%:*}: ${row#*:}"
  done
}

# Held from the press's answer to the let-go's: at most the press and
# one repeat at 660 ms and every 40 ms after.
most_keys_in() {
  awk -v ms="$1" 'BEGIN { print ms < 660 ? 1 : 2 + int((ms - 660) / 40) }'
}

hold_for() {
  local seconds=$1 from pressed_at released_at
  shift
  keys_so_far
  from=$KEYS
  press 0 "$@"
  pressed_at=${ANSWER[1]}
  sleep "$seconds"
  let_go 0 "$@"
  released_at=${ANSWER[1]}
  pad reads 2
  held_keys=$((ANSWER[3] - from))
  held_ms=$(awk -v a="$pressed_at" -v b="$released_at" 'BEGIN { printf "%.0f", b - a }')
}

repeat() {
  start_game SAUCERS_PADS=1
  local input most
  for input in "button dpright" "axis leftx 32767" "button dpleft" "axis leftx -32768"; do
    # shellcheck disable=SC2086
    hold_for 1.5 $input
    most=$(most_keys_in "$held_ms")
    echo "$input held $held_ms ms: $held_keys keys, at most $most"
    [ "$held_keys" -le "$most" ] || fail "$input held $held_ms ms gave $held_keys keys, more than $most"
    [ "$held_keys" -ge 2 ] || fail "$input held $held_ms ms did not repeat"
    # Let go, it stops.
    keys_from sleep 1
    [ "$TAKEN" -eq 0 ] || fail "$input: $TAKEN keys after letting go"
  done
}

plug() {
  start_game
  sleep 1
  [ ! -s "$WORK/game.out" ] || fail "the game said something with no pad: $(cat "$WORK/game.out")"
  pad plug
  local first=${ANSWER[4]} before
  before=$(cannon_x2)
  keys_from tap "$first" button dpright
  [ "$TAKEN" -eq 1 ] || fail "a pad plugged in during play: $TAKEN keys"
  expect_moved 1 "$before" "a pad plugged in during play"
  echo "plugged in during play: works at once"

  keys_from pull_out_while_held "$first"
  [ "$TAKEN" -eq 1 ] || fail "a pad pulled out while held: $TAKEN keys, not the press alone"
  echo "pulled out while held: lets go"

  pad plug
  local one=${ANSWER[4]}
  pad plug
  local two=${ANSWER[4]}
  keys_from tap "$two" button a
  [ "$TAKEN" -eq 1 ] || fail "the second of two pads: $TAKEN keys"
  keys_from tap "$one" button a
  [ "$TAKEN" -eq 1 ] || fail "the first of two pads: $TAKEN keys"
  # Both hold: one press. One lets go: the other still holds, and the key
  # repeats. It lets go too: nothing more.
  keys_from hold_on_both "$one" "$two"
  [ "$TAKEN" -eq 1 ] || fail "two pads holding: $TAKEN keys, not 1"
  keys_from sleep 1.5
  [ "$TAKEN" -ge 1 ] || fail "held by the second pad after the first let go: no repeat"
  local repeats=$TAKEN
  let_go "$two" button dpleft
  pad reads 2
  keys_from sleep 1
  [ "$TAKEN" -eq 0 ] || fail "$TAKEN keys after both pads let go"
  # Pulled out while another is plugged in: the other still plays.
  pad unplug "$one"
  keys_from tap "$two" button dpright
  [ "$TAKEN" -eq 1 ] || fail "the pad left plugged in: $TAKEN keys"
  echo "several pads: any plays ($repeats repeats while the second held)"
  [ ! -s "$WORK/game.out" ] || fail "the game said something: $(cat "$WORK/game.out")"
}

pull_out_while_held() {
  press "$1" button dpright
  pad reads 2
  pad unplug "$1"
  sleep 1.5
}

hold_on_both() {
  press "$1" button dpleft
  press "$2" button dpleft
  pad reads 2
  let_go "$1" button dpleft
  pad reads 2
}

no_sdl() {
  start_game SAUCERS_PAD_INIT=fail
  local before
  before=$(cannon_x2)
  game_keys d
  wait_for moved_by 1 "$before" || fail "d with no pads: the cannon moved $((moved / 2)) pixels"
  sleep 1
  pad reads 0
  [ "${ANSWER[2]}" -eq 0 ] || fail "the pads were read ${ANSWER[2]} times with SDL's start failed"
  [ ! -s "$WORK/game.out" ] || fail "the game said something: $(cat "$WORK/game.out")"
  echo "SDL's joystick start failed: silent, the keyboard plays, no pad read"
}

# Half way is 16384 on a stick; a trigger's raw axis from -32768 to 32767
# is its travel, so 0 there. The noise: 400 either side, as a worn pad's.
jitter() {
  start_game SAUCERS_PADS=1
  local row name low high from jittered_at ms keys most
  for row in "leftx 15984 16784" "righttrigger -800 800"; do
    read -r name low high <<<"$row"
    keys_so_far
    from=$KEYS
    pad jitter 0 "$name" "$low" "$high"
    jittered_at=${ANSWER[1]}
    # About half a second at the game's 20 frames a second.
    pad reads 10
    ms=$(awk -v a="$jittered_at" -v b="${ANSWER[1]}" 'BEGIN { printf "%.0f", b - a }')
    keys=$((ANSWER[3] - from))
    most=$(most_keys_in "$ms")
    echo "$name between $low and $high, $ms ms: $keys keys, at most $most"
    [ "$keys" -ge 1 ] || fail "$name between $low and $high: no press in $ms ms"
    [ "$keys" -le "$most" ] || fail "$name between $low and $high: $keys keys in $ms ms, more than a held key's $most"
    sleep 1.5
    pad reads 1
    ms=$(awk -v a="$jittered_at" -v b="${ANSWER[1]}" 'BEGIN { printf "%.0f", b - a }')
    keys=$((ANSWER[3] - from))
    most=$(most_keys_in "$ms")
    echo "  and on to $ms ms: $keys keys, at most $most"
    [ "$keys" -ge 2 ] || fail "$name held near half way for $ms ms did not repeat"
    [ "$keys" -le "$most" ] || fail "$name between $low and $high: $keys keys in $ms ms, more than a held key's $most"
    let_go 0 axis "$name"
    pad reads 2
    keys_from sleep 1
    [ "$TAKEN" -eq 0 ] || fail "$name let go: $TAKEN keys after"
  done
}

# The game ends within 5 s; its status is returned.
ends_soon() {
  for _ in $(seq 50); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$GAME_PID" 2>/dev/null && fail "$1: the game still runs 5 s later"
  local status=0
  game_wait || status=$?
  return "$status"
}

# SDL's start is still waiting: the virtual pads are not there yet.
sdl_still_starting() {
  pad_answer button 0 dpright 1
  [ "${ANSWER[0]:-}" = error ] || fail "SDL's start returned while the bus was $1"
}

keyboard_plays() {
  local before
  before=$(cannon_x2)
  game_keys d
  wait_for moved_by 1 "$before" || fail "d with the bus $1: the cannon moved $((moved / 2)) pixels"
}

bus_waits() {
  until [ -S "$WORK/bus" ]; do
    kill -0 "${HELPER_PIDS[-1]}" 2>/dev/null || fail "no bus: $(cat "$WORK/bus.log")"
    sleep 0.05
  done
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$WORK/bus
}

silent_bus() {
  "${SAUCERS_SILENT_BUS:?SAUCERS_SILENT_BUS must name the silent bus}" "$WORK/bus" >"$WORK/bus.log" 2>&1 &
  HELPER_PIDS+=($!)
  bus_waits
  local quiet=ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0 status=0
  start_game SAUCERS_PADS=1 "$quiet"
  echo "silent bus: the window came"
  sdl_still_starting silent
  keyboard_plays silent
  game_keys Escape || true
  ends_soon Escape || status=$?
  [ "$status" -eq 0 ] || fail "Escape with SDL still starting: status $status: $(cat "$WORK/game.out")"
  [ ! -s "$WORK/game.out" ] || fail "Escape: the game said: $(cat "$WORK/game.out")"
  echo "silent bus: the keyboard plays, Escape ends the game at once"

  start_game SAUCERS_PADS=1 "$quiet"
  sdl_still_starting silent
  kill "$XVFB_PID"
  wait "$XVFB_PID" 2>/dev/null || true
  XVFB_PID=
  status=0
  ends_soon "the X server lost" || status=$?
  [ "$status" -eq 1 ] || fail "the X server lost with SDL still starting: status $status"
  [ "$(wc -l <"$WORK/game.out")" -eq 1 ] && grep -q "lost the connection to the X server" "$WORK/game.out" ||
    fail "the X server lost: the game said: $(cat "$WORK/game.out")"
  echo "silent bus: a lost X server ends the game at once, in one line"
}

frozen_bus() {
  dbus-daemon --session --nofork --nopidfile --address="unix:path=$WORK/bus" >"$WORK/bus.log" 2>&1 &
  HELPER_PIDS+=($!)
  bus_waits
  kill -STOP "${HELPER_PIDS[-1]}"
  start_game SAUCERS_PADS=1
  sdl_still_starting frozen
  keyboard_plays frozen
  echo "frozen bus: the window came, the keyboard plays"
  kill -CONT "${HELPER_PIDS[-1]}"
  pad reads 2
  local before
  before=$(cannon_x2)
  keys_from tap 0 button dpright
  [ "$TAKEN" -eq 1 ] || fail "a pad once the bus answered: $TAKEN keys"
  expect_moved 1 "$before" "a pad once the bus answered"
  echo "frozen bus let go on: the pads joined"
}

focus_to() {
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  [ "$(xdotool getwindowfocus)" = "$1" ] || fail "the focus did not go to window $1"
}

hold_while_focus_leaves() {
  press 0 button dpleft
  pad reads 2
  focus_to "$other"
  sleep 1.5
}

focus() {
  start_game SAUCERS_PADS=1
  xmessage -geometry +0+700 -title "typing elsewhere" "Typing elsewhere" >/dev/null 2>&1 &
  HELPER_PIDS+=($!)
  other=$(timeout 15 xdotool search --sync --onlyvisible --name '^typing elsewhere$' 2>/dev/null | head -n1) || true
  [ -n "$other" ] || fail "no xmessage window"
  focus_to "$other"
  local before
  before=$(cannon_x2)
  keys_from tap 0 button dpright
  [ "$TAKEN" -eq 0 ] || fail "a pad with another window focused: $TAKEN keys"
  expect_moved 0 "$before" "a pad with another window focused"
  wait_for no_red "$WORK/unfired.ppm" || fail "shots stay in the window"
  keys_from tap 0 button a
  [ "$TAKEN" -eq 0 ] || fail "fire with another window focused: $TAKEN keys"
  no_red "$WORK/unfired.ppm" || fail "fire with another window focused: a shot"
  echo "another window focused: the pad does nothing"

  focus_to "$WID"
  before=$(cannon_x2)
  keys_from tap 0 button dpright
  [ "$TAKEN" -eq 1 ] || fail "a pad with the focus back: $TAKEN keys"
  expect_moved 1 "$before" "a pad with the focus back"
  echo "the focus back: the pad plays"

  keys_from hold_while_focus_leaves
  [ "$TAKEN" -eq 1 ] || fail "held while the focus left: $TAKEN keys, not the press alone"
  let_go 0 button dpleft
  pad reads 2
  focus_to "$WID"
  keys_from sleep 1
  [ "$TAKEN" -eq 0 ] || fail "$TAKEN keys with the pad let go and the focus back"
  echo "held while the focus left: let go"
}

pointer_root() {
  : "${SAUCERS_FRAME_WINDOW:?SAUCERS_FRAME_WINDOW must name the frame_window helper}"
  start_game SAUCERS_PADS=1
  "$SAUCERS_FRAME_WINDOW" "$WID" >"$WORK/frame.out" 2>&1 &
  HELPER_PIDS+=($!)
  framed() { grep -q '^framed$' "$WORK/frame.out"; }
  wait_for framed || fail "the window was not framed: $(cat "$WORK/frame.out")"
  # Taken into the frame, the window shows nothing until the game's next frame.
  wait_for window_drawn "$shot" || fail "nothing drawn once the window was framed"
  local before where
  for where in "the game's window:1:--window $WID $((width / 2)) $((height / 2))" "the frame's title bar:0:4 4" \
    "the root, outside the frame:0:$((width / 2)) $((height + 200))"; do
    IFS=: read -r name steps at <<<"$where"
    # shellcheck disable=SC2086
    xdotool mousemove --sync $at
    before=$(cannon_x2)
    keys_from tap 0 button dpright
    [ "$TAKEN" -eq "$steps" ] || fail "the pointer in $name: $TAKEN keys, not $steps"
    expect_moved "$steps" "$before" "the pointer in $name"
    echo "PointerRoot, the pointer in $name: $TAKEN keys"
  done
}

xvfb_start
case $mode in
  table | repeat | plug | no_sdl | jitter | silent_bus | frozen_bus | focus | pointer_root) "$mode" ;;
  *) fail "unknown mode $mode" ;;
esac
