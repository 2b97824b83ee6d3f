#!/usr/bin/env bash
# A saucer destroyed on the left is heard on the left. Twelve steps left and
# a shot, all before the first frame: the shot meets the bottom saucer of
# the column that marches through x = -12. The cannon's shot and the volley
# are centred, so only the burst tips the balance.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/../robustness/window_checks.sh"
source "$here/sound_lib.sh"

xvfb_start
game_launch "${sanitizer_env[@]}" "${sound_env[@]}" SAUCERS_FPS=60
game_keys $(printf 'a %.0s' $(seq 12)) space
game_thaw
# However slowly the game runs here, the hit comes 20 steps after the shot.
left_louder() {
  read -r _ left < <(wav_stat_so_far remix 1)
  read -r _ right < <(wav_stat_so_far remix 2)
  above "$left" "$(awk -v r="$right" 'BEGIN { print 1.3 * r }')"
}
wait_for left_louder || fail "the left never got louder: RMS $left against $right"
game_escape
[ "$STATUS" -eq 0 ] || fail "exit status $STATUS: $(cat "$WORK/game.out")"
expect_no_crash "$STATUS" "$WORK/game.out"

read -r _ left < <(wav_stat remix 1)
read -r _ right < <(wav_stat remix 2)
echo "RMS left $left, right $right"
above "$right" 0.001 || fail "nothing heard on the right: the centred shot is missing"
above "$left" "$(awk -v r="$right" 'BEGIN { print 1.3 * r }')" || fail "the left is not louder: $left against $right"
