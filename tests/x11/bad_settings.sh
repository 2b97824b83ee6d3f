#!/usr/bin/env bash
# A setting the game does not understand gets one line on stderr naming the
# variable, the value (short, on one line, whatever was set) and the default
# used, and the game runs on; good settings, in any case and with spaces
# around them, get none. SAUCERS_SOUND's words are heard in tests/sound.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

# Runs the game with the given settings until it has drawn a frame, and
# leaves what it printed in $WORK/game.out. Sound off: without a sound
# device the game says so in a line of its own, which is not a setting's.
run_with() {
  game_start ASAN_OPTIONS=detect_leaks=0 SAUCERS_SOUND=0 "$@"
  wait_for window_drawn "$WORK/frame.ppm" || fail "no frame drawn with $*: $(cat "$WORK/game.out")"
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended with $*: $(cat "$WORK/game.out")"
  game_stop
}

# Runs with one setting and expects exactly the line $2 on stderr.
expect_line() {
  run_with "$1"
  [ "$(wc -l <"$WORK/game.out")" -eq 1 ] && grep -qxF "$2" "$WORK/game.out" ||
    fail "${1:0:60} printed: $(head -c 300 "$WORK/game.out")"
}

lines_of() { grep -c "$1" "$WORK/game.out" || true; }

xvfb_start

expect_line SAUCERS_FPS=fast 'saucers: SAUCERS_FPS=fast is not understood; using the default, 60'
# The default here is the software renderer's: no multisampling.
expect_line SAUCERS_MULTISAMPLE=fast 'saucers: SAUCERS_MULTISAMPLE=fast is not understood; using the default, off'
forty=$(printf 'x%.0s' $(seq 40))
expect_line "SAUCERS_FPS=$(printf 'x%.0s' $(seq 100000))" \
  "saucers: SAUCERS_FPS=$forty... is not understood; using the default, 60"
expect_line "SAUCERS_MULTISAMPLE=$(printf ' of\nf ')" \
  'saucers: SAUCERS_MULTISAMPLE=of\nf is not understood; using the default, off'

run_with SAUCERS_FPS=-3 SAUCERS_MULTISAMPLE=maybe
[ "$(lines_of 'SAUCERS_FPS=-3 is not understood')" -eq 1 ] && [ "$(lines_of 'SAUCERS_MULTISAMPLE=maybe is not understood')" -eq 1 ] &&
  [ "$(wc -l <"$WORK/game.out")" -eq 2 ] || fail "two bad settings printed: $(cat "$WORK/game.out")"

good=(
  "SAUCERS_FPS=30|SAUCERS_MULTISAMPLE=on"
  "SAUCERS_FPS=|SAUCERS_MULTISAMPLE=off"
  "SAUCERS_MULTISAMPLE="
  "SAUCERS_FPS= 60|SAUCERS_MULTISAMPLE=YES"
  "SAUCERS_FPS=60 |SAUCERS_MULTISAMPLE= False "
  "SAUCERS_FPS=  |SAUCERS_MULTISAMPLE=  "
)
for case in "${good[@]}"; do
  IFS='|' read -r -a settings <<<"$case"
  run_with "${settings[@]}"
  [ ! -s "$WORK/game.out" ] || fail "'$case' printed: $(cat "$WORK/game.out")"
done
echo "bad settings: one short line each; good settings: silent"
