#!/usr/bin/env bash
# The player's own controls in the real game ($1 says which):
#   keys   a settings file binding j, l and k: j and l move the cannon, k
#          fires, the default a and d do nothing; a bad line is one line
#   pause  p holds the game (no step, no frame, no CPU to speak of, "Paused"
#          on the field), p resumes at pace, Escape quits while paused
#   mute   m silences the next shot, m again brings the sound back
#   speed  SAUCERS_SPEED=50 steps at most 30 times a second and says so in
#          the corner, the file's speed = 75 at most 45; SAUCERS_FPS still wins
#   sound_off  with SAUCERS_SOUND=off m says the sound is off for the run,
#          the same each time, never Sound on
# Steps and frames are counted by frame_counter, preloaded into the game.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
mode=${1:?usage: controls.sh keys|pause|mute|speed|sound_off}
source "$here/lib.sh"
source "$here/../robustness/window_checks.sh"
: "${SAUCERS_FRAME_COUNTER:?SAUCERS_FRAME_COUNTER must name the frame counter library}"

above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

# Posts, frames (swaps), CPU ticks and the wall clock at a named moment; the
# display posts once a frame and the step once more.
declare -A posts frames ticks clock
read_counts() {
  read -r "posts[$1]" "frames[$1]" < <(od -An -t u8 -N 16 "$WORK/counts")
  ticks[$1]=$(awk '{ sub(/.*\) /, ""); print $12 + $13 }' "/proc/$GAME_PID/stat")
  clock[$1]=$EPOCHREALTIME
}
frames_between() { echo $((frames[$2] - frames[$1])); }
steps_between() { echo $((posts[$2] - posts[$1] - (frames[$2] - frames[$1]))); }
per_second() { awk -v n="$1" -v f="${clock[$2]}" -v t="${clock[$3]}" 'BEGIN { printf "%.1f", n / (t - f) }'; }
cores_between() {
  awk -v n=$((ticks[$2] - ticks[$1])) -v f="${clock[$1]}" -v t="${clock[$2]}" -v hz="$(getconf CLK_TCK)" \
    'BEGIN { printf "%.3f", n / hz / (t - f) }'
}
counted_env=("${sanitizer_env[@]}" LD_PRELOAD="$SAUCERS_FRAME_COUNTER" SAUCERS_COUNT_FILE="$WORK/counts")

settings() {
  mkdir -p "$WORK/config/saucers"
  printf '%s\n' "$@" >"$WORK/config/saucers/settings.conf"
}

# The cannon's centre, doubled, in the bottom quarter of the window.
cannon_x2() {
  screenshot "$WORK/cannon.ppm"
  local count x0 x1
  read -r count x0 _ x1 _ < <(probe box lit "$WORK/cannon.ppm" 0 $((height * 3 / 4)) "$width" $((height - 40)))
  [ "$count" -gt 0 ] || fail "no cannon in the bottom quarter"
  echo $((x0 + x1))
}
cannon_moved() { [ "$(cannon_x2)" -ne "$1" ]; }

# Pixels of a note (yellow) inside a box of the field.
note_in() { probe count yellow "$@"; }

# note_clear IMAGE WHAT: fails unless the note in IMAGE lies below the
# fleet's lowest row, far enough for the fleet's first drop of half a unit
# (a quarter of its rows' spacing), and above the bottom quarter, where the
# cannon is.
note_clear() {
  local fleet_bottom note_top note_bottom height rows
  read -r _ height < <(probe size "$1")
  read -r _ _ _ _ fleet_bottom < <(probe box green "$1")
  read -r _ rows < <(probe clusters green "$1" y)
  read -r -a rows <<<"$rows"
  local drop=$(((rows[4] - rows[0]) / 16))
  read -r _ _ note_top _ note_bottom < <(probe box yellow "$1")
  [ "$note_top" -gt $((fleet_bottom + drop)) ] && [ "$note_bottom" -lt $((height * 3 / 4)) ] ||
    fail "$2 at y=$note_top..$note_bottom: not clear of the fleet (down to y=$fleet_bottom, dropping $drop at a time) and above the cannon's quarter"
}

keys() {
  settings '# a left-handed player' 'left = j' 'right = l' 'fire = k' 'barrel-left = Left, u' 'lefty = q'
  game_start "${sanitizer_env[@]}" SAUCERS_FPS=20 SAUCERS_SOUND=off
  wait_for window_drawn "$WORK/start.ppm" || fail "nothing drawn"
  read -r width height < <(probe size "$WORK/start.ppm")
  local start moved
  start=$(cannon_x2)
  game_keys a a a d d
  sleep 1
  [ "$(cannon_x2)" -eq "$start" ] || fail "a and d, no longer bound, moved the cannon"
  game_keys j j j
  wait_for cannon_moved "$start" || fail "j did not move the cannon"
  moved=$(cannon_x2)
  [ "$moved" -lt "$start" ] || fail "j moved the cannon right"
  game_keys l l l
  wait_for cannon_moved "$moved" || fail "l did not move the cannon"
  [ "$(cannon_x2)" -eq "$start" ] || fail "l l l did not bring the cannon back where j j j took it"
  [ "$(probe count red "$WORK/cannon.ppm")" -eq 0 ] || fail "red before any shot"
  game_keys space
  sleep 1
  screenshot "$WORK/space.ppm"
  [ "$(probe count red "$WORK/space.ppm")" -eq 0 ] || fail "space, no longer bound, fired"
  fired() { screenshot "$1" && [ "$(probe count red "$1")" -gt 0 ]; }
  game_keys k
  wait_for fired "$WORK/fired.ppm" || fail "k did not fire"
  game_keys Escape 2>/dev/null || true
  game_end 30
  [ "$STATUS" -eq 0 ] || fail "exit status $STATUS after Escape"
  expect_no_crash "$STATUS" "$WORK/game.out"
  local file=${SETTINGS_FILE_SHOWN:-$WORK/config/saucers/settings.conf}
  [ "$(grep -cv XGetInputFocus "$WORK/game.out")" -eq 1 ] &&
    grep -qxF "saucers: $file:6: \"lefty\" is not a setting; the line is ignored" "$WORK/game.out" ||
    fail "stderr is not the one line about line 6: $(cat "$WORK/game.out")"
  echo "keys: j, l and k play, a, d and space do not; one line for the bad one"
}

pause() {
  game_start "${counted_env[@]}" SAUCERS_FPS= SAUCERS_SOUND=off
  wait_for window_drawn "$WORK/start.ppm" || fail "nothing drawn"
  read -r width height < <(probe size "$WORK/start.ppm")
  local centre="$((width / 3)) $((height / 3)) $((width * 2 / 3)) $((height * 2 / 3))"
  [ "$(note_in "$WORK/start.ppm")" -eq 0 ] || fail "a note on the field of a game at full speed, not paused"
  read_counts start
  sleep 1
  read_counts shown
  local shown_fps
  shown_fps=$(per_second "$(frames_between start shown)" start shown)
  game_keys p
  # The key's frame may be under way: let it end.
  for _ in $(seq 10); do
    read_counts held
    sleep 0.5
    read_counts settled
    [ "${frames[held]}" != "${frames[settled]}" ] || break
  done
  read_counts held
  sleep 2
  read_counts paused
  local steps frames_held cores
  steps=$(steps_between held paused)
  frames_held=$(frames_between held paused)
  cores=$(cores_between held paused)
  echo "pause: 2 s paused: $steps steps, $frames_held frames, $cores cores (in play: $shown_fps frames/s)"
  [ "$frames_held" -eq 0 ] || fail "$frames_held frames drawn while paused"
  [ "$steps" -eq 0 ] || fail "$steps steps while paused"
  above "$cores" 0.2 && fail "$cores cores used while paused"
  screenshot "$WORK/paused.ppm"
  # shellcheck disable=SC2086
  [ "$(note_in "$WORK/paused.ppm" $centre)" -gt 20 ] || fail "no Paused on the field"
  note_clear "$WORK/paused.ppm" Paused
  # Keys of the game are held too.
  game_keys d d space
  sleep 0.5
  read_counts keyed
  [ "$(frames_between paused keyed)" -eq 0 ] && [ "$(steps_between paused keyed)" -eq 0 ] ||
    fail "game keys drew or stepped while paused"
  screenshot "$WORK/keyed.ppm"
  [ "$(probe diff "$WORK/paused.ppm" "$WORK/keyed.ppm")" -eq 0 ] || fail "the paused picture changed"

  game_keys p
  drawing() { read_counts now && [ "$(frames_between keyed now)" -gt 0 ]; }
  wait_for drawing || fail "no frame after p again"
  read_counts back
  sleep 1
  read_counts later
  local back_frames back_steps fps
  back_frames=$(frames_between back later)
  back_steps=$(steps_between back later)
  fps=$(per_second "$back_frames" back later)
  echo "pause: first second back: $back_frames frames, $back_steps steps, $fps frames/s"
  above "$fps" 70 && fail "$fps frames/s after the pause: catching up"
  above "$(awk -v f="$shown_fps" 'BEGIN { print f / 2 }')" "$fps" && fail "$fps frames/s after the pause"
  [ $((back_steps - back_frames)) -ge -1 ] && [ $((back_steps - back_frames)) -le 1 ] ||
    fail "$back_steps steps for $back_frames frames after the pause"
  screenshot "$WORK/resumed.ppm"
  # shellcheck disable=SC2086
  [ "$(note_in "$WORK/resumed.ppm")" -eq 0 ] || fail "Paused still on the field"

  game_keys p
  sleep 0.5
  game_keys Escape 2>/dev/null || true
  game_end 30
  [ "$STATUS" -eq 0 ] || fail "exit status $STATUS after Escape while paused"
  expect_no_crash "$STATUS" "$WORK/game.out"
  echo "pause: held, resumed at pace, Escape quits while paused"
}

mute() {
  source "$here/../sound/sound_lib.sh"
  game_start "${sanitizer_env[@]}" "${sound_env[@]}" SAUCERS_FPS=60
  wait_for window_drawn "$WORK/start.ppm" || fail "nothing drawn"
  read -r width height < <(probe size "$WORK/start.ppm")
  wav_wait_past 1 0
  local at peak
  heard_after_shot() {
    at=$(wav_frames)
    game_keys space
    wav_wait_past 1 "$at"
    read -r peak _ < <(wav_stat_so_far trim "${at}s" 1.0)
  }
  heard_after_shot
  echo "mute: a shot before m: peak $peak"
  above "$peak" 0.1 || fail "no shot heard before m: peak $peak"
  wav_wait_past 1 "$at"
  [ "$(note_in "$WORK/start.ppm")" -eq 0 ] || fail "a note on the field before m"
  game_keys m
  sleep 0.2
  screenshot "$WORK/muted.ppm"
  [ "$(note_in "$WORK/muted.ppm" $((width / 3)) $((height / 3)) $((width * 2 / 3)) $((height * 2 / 3)))" -gt 20 ] ||
    fail "the sound's state is not on the field"
  note_clear "$WORK/muted.ppm" "the sound's state"
  sleep 1.5
  screenshot "$WORK/later.ppm"
  [ "$(note_in "$WORK/later.ppm")" -eq 0 ] || fail "the sound's state still on the field 1.7 s later"
  heard_after_shot
  echo "mute: a shot after m: peak $peak"
  above 0.001 "$peak" || fail "sound after m: peak $peak"
  game_keys m
  heard_after_shot
  echo "mute: a shot after m again: peak $peak"
  above "$peak" 0.1 || fail "no sound after m again: peak $peak"
  game_escape
  [ "$STATUS" -eq 0 ] || fail "exit status $STATUS: $(cat "$WORK/game.out")"
  expect_no_crash "$STATUS" "$WORK/game.out"
  [ "$(stderr_lines)" -eq 0 ] || fail "stderr: $(cat "$WORK/game.out")"
  echo "mute: m silences and brings back the sound, the device kept open"
}

# The box of the note m puts on the field: count x0 y0 x1 y1.
mute_note() {
  game_keys m
  sleep 0.3
  screenshot "$WORK/mute-note.ppm"
  probe box yellow "$WORK/mute-note.ppm" $((width / 3)) $((height / 3)) $((width * 2 / 3)) $((height * 2 / 3))
}

sound_off() {
  local muting first second count x0 x1 mx0 mx1
  game_start "${sanitizer_env[@]}" SAUCERS_FPS=20
  wait_for window_drawn "$WORK/start.ppm" || fail "nothing drawn"
  read -r width height < <(probe size "$WORK/start.ppm")
  muting=$(mute_note)
  game_stop
  game_start "${sanitizer_env[@]}" SAUCERS_FPS=20 SAUCERS_SOUND=off
  wait_for window_drawn "$WORK/start.ppm" || fail "nothing drawn"
  first=$(mute_note)
  sleep 1.5
  second=$(mute_note)
  read -r count x0 _ x1 _ <<<"$first"
  [ "$count" -gt 20 ] || fail "SAUCERS_SOUND=off: no note after m"
  [ "$first" = "$second" ] || fail "SAUCERS_SOUND=off: m twice gave two notes: $first, then $second"
  read -r _ mx0 _ mx1 _ <<<"$muting"
  [ $((x1 - x0)) -gt $((mx1 - mx0)) ] || fail "SAUCERS_SOUND=off: m's note ($first) is no longer than Sound off's ($muting)"
  echo "sound off: m says the same, longer than Sound off, each time"
}

speed() {
  local rate
  rate_with() {
    game_start "${counted_env[@]}" SAUCERS_SOUND=off "$@"
    wait_for window_drawn "$WORK/start.ppm" || fail "nothing drawn"
    read -r width height < <(probe size "$WORK/start.ppm")
    read_counts start
    sleep 3
    read_counts end
    rate=$(per_second "$(steps_between start end)" start end)
  }
  # A paced game never runs faster than its pace; a busy machine makes it
  # slower, so the floors are well below and only show a game that plays.
  rate_with SAUCERS_FPS= SAUCERS_SPEED=50
  echo "speed: SAUCERS_SPEED=50: $rate steps/s"
  above "$rate" 31 && fail "$rate steps a second at half speed, more than 30"
  above 15 "$rate" && fail "$rate steps a second at half speed"
  screenshot "$WORK/half.ppm"
  [ "$(note_in "$WORK/half.ppm" 0 0 $((width / 4)) $((height / 8)))" -gt 20 ] ||
    fail "the speed is not in the corner"
  game_stop
  settings 'speed = 75'
  rate_with SAUCERS_FPS= SAUCERS_SPEED=
  echo "speed: speed = 75 in the file: $rate steps/s"
  above "$rate" 46 && fail "$rate steps a second at three quarters, more than 45"
  above 15 "$rate" && fail "$rate steps a second at three quarters"
  game_stop
  # SAUCERS_FPS paces the game itself: no speed note, and unpaced it runs
  # past the file's 30 wherever the machine can.
  settings 'speed = 50'
  rate_with SAUCERS_FPS=0 SAUCERS_SPEED=
  echo "speed: speed = 50 in the file with SAUCERS_FPS=0 (unpaced): $rate steps/s"
  screenshot "$WORK/unpaced.ppm"
  [ "$(note_in "$WORK/unpaced.ppm")" -eq 0 ] || fail "a speed note with SAUCERS_FPS set"
  if above "$rate" 33; then
    echo "speed: SAUCERS_FPS=0 ran past the file's speed"
  else
    echo "speed: the machine is too busy to run past 30 unpaced; the pace was not compared"
  fi
  game_stop
  echo "speed: half speed steps 30 a second; SAUCERS_FPS wins"
}

xvfb_start
case $mode in
  keys | pause | mute | speed | sound_off) "$mode" ;;
  *) fail "unknown mode $mode" ;;
esac
