#!/usr/bin/env bash
# A device that goes away during play: the wave file may grow to about
# three seconds of sound and then every write fails, which OpenAL Soft takes
# for a lost device. The game goes on drawing and taking keys.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/../robustness/window_checks.sh"
source "$here/sound_lib.sh"

limit=$((3 * wav_rate * 8))
# Past the limit a write fails with EFBIG instead of ending the process.
trap '' XFSZ
xvfb_start
game_start "${sanitizer_env[@]}" "${sound_env[@]}" SAUCERS_FPS=60 prlimit --fsize="$limit" --
wait_for window_drawn "$WORK/shot.ppm" || fail "nothing drawn"
game_keys space
gone() {
  local was
  was=$(stat -c %s "$WAV")
  sleep 1
  [ "$was" -ge $((limit - 65536)) ] && [ "$(stat -c %s "$WAV")" -eq "$was" ]
}
wait_for gone || fail "the wave file is still growing: $(stat -c %s "$WAV") bytes"
echo "device gone after $(stat -c %s "$WAV") bytes"
for _ in 1 2 3; do
  game_keys space d
  sleep 0.2
done
expect_redrawing
game_alive || fail "the game ended: $(cat "$WORK/game.out")"
game_escape
[ "$STATUS" -eq 0 ] || fail "exit status $STATUS: $(cat "$WORK/game.out")"
expect_no_crash "$STATUS" "$WORK/game.out"
[ "$(stderr_lines)" -le 1 ] || fail "stderr: $(cat "$WORK/game.out")"
