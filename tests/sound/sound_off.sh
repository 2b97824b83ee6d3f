#!/usr/bin/env bash
# SAUCERS_SOUND=0 opens no device: the wave driver never writes its file,
# and nothing is said on stderr.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../window/lib.sh"
source "$here/../robustness/window_checks.sh"
source "$here/sound_lib.sh"

xvfb_start
game_start "${sanitizer_env[@]}" "${sound_env[@]}" SAUCERS_SOUND=0 SAUCERS_FPS=60
wait_for window_drawn "$WORK/shot.ppm" || fail "nothing drawn"
game_keys space
sleep 1
expect_redrawing
game_escape
[ "$STATUS" -eq 0 ] || fail "exit status $STATUS: $(cat "$WORK/game.out")"
expect_no_crash "$STATUS" "$WORK/game.out"
[ ! -e "$WAV" ] || fail "a device was opened: $(wav_frames) frames written"
[ "$(stderr_lines)" -eq 0 ] || fail "stderr: $(cat "$WORK/game.out")"
echo "sound off: no device opened, stderr empty"
