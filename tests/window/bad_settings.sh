#!/usr/bin/env bash
# A setting the game does not understand gets one line on stderr naming the
# variable, the value and the default used, and the game runs on; good
# settings get none.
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

lines_of() { grep -c "$1" "$WORK/game.out" || true; }

xvfb_start

run_with SAUCERS_FPS=fast
[ "$(wc -l <"$WORK/game.out")" -eq 1 ] || fail "SAUCERS_FPS=fast printed: $(cat "$WORK/game.out")"
grep -qx 'saucers: SAUCERS_FPS=fast is not understood; using the default, 60' "$WORK/game.out" ||
  fail "SAUCERS_FPS=fast printed: $(cat "$WORK/game.out")"

# The default here is the software renderer's: no multisampling.
run_with SAUCERS_FPS=0 SAUCERS_MULTISAMPLE=fast
[ "$(wc -l <"$WORK/game.out")" -eq 1 ] || fail "SAUCERS_MULTISAMPLE=fast printed: $(cat "$WORK/game.out")"
grep -qx 'saucers: SAUCERS_MULTISAMPLE=fast is not understood; using the default, off' "$WORK/game.out" ||
  fail "SAUCERS_MULTISAMPLE=fast printed: $(cat "$WORK/game.out")"

run_with SAUCERS_FPS=-3 SAUCERS_MULTISAMPLE=yes
[ "$(lines_of 'SAUCERS_FPS=-3 is not understood')" -eq 1 ] && [ "$(lines_of 'SAUCERS_MULTISAMPLE=yes is not understood')" -eq 1 ] &&
  [ "$(wc -l <"$WORK/game.out")" -eq 2 ] || fail "two bad settings printed: $(cat "$WORK/game.out")"

for good in "SAUCERS_FPS=30 SAUCERS_MULTISAMPLE=on" "SAUCERS_FPS= SAUCERS_MULTISAMPLE=off" "SAUCERS_MULTISAMPLE="; do
  # shellcheck disable=SC2086
  run_with $good
  [ ! -s "$WORK/game.out" ] || fail "$good printed: $(cat "$WORK/game.out")"
done
echo "bad settings: one line each; good settings: silent"
