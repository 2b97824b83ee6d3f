#!/usr/bin/env bash
# The X server killed while a device that behaves plays: the game ends with
# status 1 and one line, and the device is still closed on the way out, so
# the wave file's header counts every frame written.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/../robustness/window_checks.sh"
source "$here/sound_lib.sh"

xvfb_start
game_start "${sanitizer_env[@]}" "${sound_env[@]}" SAUCERS_FPS=60
wait_for window_drawn "$WORK/shot.ppm" || fail "nothing drawn"
game_keys space 2>/dev/null
wav_wait_past 1 0
kill "$XVFB_PID"
wait "$XVFB_PID" 2>/dev/null || true
XVFB_PID=
game_end 5
expect_no_crash "$STATUS" "$WORK/game.out"
[ "$STATUS" -eq 1 ] || fail "exit status $STATUS: $(cat "$WORK/game.out")"
[ "$(wc -l <"$WORK/game.out")" -eq 1 ] && grep -qx 'saucers: lost the connection to the X server :[0-9]*' "$WORK/game.out" ||
  fail "stderr: $(cat "$WORK/game.out")"
counted=$(soxi -V1 -s "$WAV")
written=$(wav_frames)
echo "X server lost: status 1; the header counts $counted frames, $written written"
[ "$counted" -eq "$written" ] || fail "the device was not closed: the header counts $counted frames, $written written"
