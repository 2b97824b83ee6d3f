#!/usr/bin/env bash
# Space is heard: the file the device writes is silent until the key and
# holds the shot and the volley after it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/../robustness/window_checks.sh"
source "$here/sound_lib.sh"

xvfb_start
game_start "${sanitizer_env[@]}" "${sound_env[@]}" SAUCERS_FPS=60
wait_for window_drawn "$WORK/shot.ppm" || fail "nothing drawn"
wav_wait_past 1 0
key_at=$(wav_frames)
game_keys space
wav_wait_past 1 "$key_at"
game_escape
[ "$STATUS" -eq 0 ] || fail "exit status $STATUS: $(cat "$WORK/game.out")"
expect_no_crash "$STATUS" "$WORK/game.out"

read -r before _ < <(wav_stat trim 0s "${key_at}s")
read -r after after_rms < <(wav_stat trim "${key_at}s" 1.0)
echo "before the key (${key_at} frames): peak $before; the second after it: peak $after, RMS $after_rms"
above 0.001 "$before" || fail "sound before the key: peak $before"
above "$after" 0.1 || fail "no shot after the key: peak $after"
above 0.95 "$after" || fail "the shot reaches full scale: peak $after"
[ "$(stderr_lines)" -eq 0 ] || fail "stderr: $(cat "$WORK/game.out")"
