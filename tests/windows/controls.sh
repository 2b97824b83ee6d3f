#!/usr/bin/env bash
# The player's pause, mute and speed in the Windows program ($1), where the
# window tests' own counts of frames cannot reach (Wine's GL is behind its
# own driver): the fleet's place, the notes' pixels and the sound's file.
#   pause  p holds the fleet still with "Paused" on the field and next to no
#          CPU; game keys do nothing; p again and the fleet marches on;
#          Escape quits while paused
#   mute   m silences the next shot and says so for a moment; m again and
#          the shot is heard
#   speed  SAUCERS_SPEED=50 says so in the corner; unset, no note
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
mode=${1:?usage: controls.sh pause|mute|speed}
source "$here/../x11/lib.sh"

above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }
running() { kill -0 "$GAME_PID" 2>/dev/null; }
ticks() { awk '{ sub(/.*\) /, ""); print $12 + $13 }' "/proc/$GAME_PID/stat"; }
note_in() { probe count yellow "$@"; }
game_escape() {
  game_keys Escape || true
  for _ in $(seq 200); do running || break; sleep 0.05; done
  running && fail "the game still runs after Escape"
  STATUS=0
  game_wait || STATUS=$?
}
# The top row's domes' mean x: where the fleet stands.
fleet_x() {
  local y
  read -r _ y _ < <(probe clusters green "$1" y)
  probe clusters white "$1" x 0 $((y - 20)) 100000 "$y" | awk '{ s = 0; for (i = 2; i <= NF; ++i) s += $i; printf "%.1f\n", s / (NF - 1) }'
}

xvfb_start 1600x1000
case $mode in
  pause)
    game_start SAUCERS_FPS= SAUCERS_SOUND=0
    wait_for window_drawn "$WORK/start.ppm" || fail "nothing drawn"
    read -r width height < <(probe size "$WORK/start.ppm")
    centre="$((width / 3)) $((height / 3)) $((width * 2 / 3)) $((height * 2 / 3))"
    game_keys p
    sleep 0.5
    screenshot "$WORK/paused.ppm"
    # shellcheck disable=SC2086
    [ "$(note_in "$WORK/paused.ppm" $centre)" -gt 20 ] || fail "no Paused on the field"
    from_ticks=$(ticks)
    from=$EPOCHREALTIME
    game_keys d d space
    sleep 2
    cores=$(awk -v n=$(($(ticks) - from_ticks)) -v f="$from" -v t="$EPOCHREALTIME" -v hz="$(getconf CLK_TCK)" \
      'BEGIN { printf "%.3f", n / hz / (t - f) }')
    screenshot "$WORK/still.ppm"
    [ "$(probe diff "$WORK/paused.ppm" "$WORK/still.ppm")" -eq 0 ] || fail "the paused picture changed (keys, or steps)"
    echo "pause: 2 s paused with d d space: the picture unchanged, $cores cores"
    above "$cores" 0.2 && fail "$cores cores used while paused"
    game_keys p
    sleep 1
    screenshot "$WORK/resumed.ppm"
    [ "$(note_in "$WORK/resumed.ppm")" -eq 0 ] || fail "Paused still on the field"
    before=$(fleet_x "$WORK/paused.ppm")
    after=$(fleet_x "$WORK/resumed.ppm")
    above "$(awk -v a="$after" -v b="$before" 'BEGIN { d = a - b; print d < 0 ? -d : d }')" 5 ||
      fail "the fleet stood at x=$before paused and $after a second after p again"
    echo "pause: p again, and the fleet marched from x=$before to $after"
    game_keys p
    sleep 0.3
    game_escape
    [ "$STATUS" -eq 0 ] || fail "exit status $STATUS after Escape while paused"
    echo "pause: Escape quits while paused"
    ;;
  mute)
    WAV=$WORK/game.wav
    export HOME=$WORK
    printf 'pcm.!default {\n  type file\n  slave.pcm "null"\n  file "%s"\n  format "wav"\n}\n' "$WAV" >"$HOME/.asoundrc"
    game_start SAUCERS_FPS=60
    wait_for window_drawn "$WORK/start.ppm" || fail "nothing drawn"
    read -r width height < <(probe size "$WORK/start.ppm")
    wait_for test -s "$WAV" || fail "no sound device opened"
    read -r channels rate bits < <(od -An -j 22 -N 14 -t u2 "$WAV" | awk '{ print $1, $2 + 65536 * $3, $7 }')
    # The peak of what the device was given in the second after a space.
    shot_peak() {
      local at
      sleep 0.3
      at=$(stat -c %s "$WAV")
      game_keys space
      sleep 1
      # head stops reading early: tail's broken pipe is no failure.
      { tail -c +$((at + 1)) "$WAV" || true; } | head -c $((rate * channels * bits / 8)) |
        sox -V1 -t raw -e signed-integer -b "$bits" -c "$channels" -r "$rate" - -n stat 2>&1 |
        awk -F: '/Maximum amplitude/ { print $2 + 0 }'
    }
    peak=$(shot_peak)
    echo "mute: a shot before m: peak $peak"
    above "$peak" 0.1 || fail "no shot heard before m: peak $peak"
    game_keys m
    sleep 0.2
    screenshot "$WORK/muted.ppm"
    [ "$(note_in "$WORK/muted.ppm" $((width / 3)) $((height / 3)) $((width * 2 / 3)) $((height * 2 / 3)))" -gt 20 ] ||
      fail "the sound's state is not on the field"
    peak=$(shot_peak)
    echo "mute: a shot after m: peak $peak"
    above 0.001 "$peak" || fail "sound after m: peak $peak"
    game_keys m
    peak=$(shot_peak)
    echo "mute: a shot after m again: peak $peak"
    above "$peak" 0.1 || fail "no sound after m again: peak $peak"
    game_escape
    [ "$STATUS" -eq 0 ] || fail "exit status $STATUS"
    ;;
  speed)
    corner() { note_in "$1" 0 0 $((width / 3)) $((height / 6)); }
    game_start SAUCERS_FPS= SAUCERS_SOUND=0 SAUCERS_SPEED=50
    wait_for window_drawn "$WORK/slow.ppm" || fail "nothing drawn"
    read -r width height < <(probe size "$WORK/slow.ppm")
    [ "$(corner "$WORK/slow.ppm")" -gt 20 ] || fail "SAUCERS_SPEED=50: no speed in the corner"
    game_stop
    game_start SAUCERS_FPS= SAUCERS_SOUND=0
    wait_for window_drawn "$WORK/full.ppm" || fail "nothing drawn"
    [ "$(corner "$WORK/full.ppm")" -eq 0 ] || fail "at full speed: a note in the corner"
    echo "speed: 50 % in the corner at half speed, nothing at full"
    ;;
  *) fail "unknown mode $mode" ;;
esac
