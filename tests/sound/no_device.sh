#!/usr/bin/env bash
# With no device to open the game plays silent, and of the lines alsa-lib
# and OpenAL Soft would print only the game's one line is left.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/../robustness/window_checks.sh"

# A device name no machine has, so that the test holds where there is a card.
printf '[general]\ndrivers = alsa\n[alsa]\ndevice = saucers-no-such-device\n' >"$WORK/none.conf"
xvfb_start
game_start "${sanitizer_env[@]}" "ALSOFT_CONF=$WORK/none.conf" SAUCERS_FPS=60
wait_for window_drawn "$WORK/shot.ppm" || fail "nothing drawn"
game_keys space d d
sleep 1
expect_redrawing
game_keys Escape 2>/dev/null || true
game_end 30
[ "$STATUS" -eq 0 ] || fail "exit status $STATUS: $(cat "$WORK/game.out")"
expect_no_crash "$STATUS" "$WORK/game.out"
lines=$(grep -cv XGetInputFocus "$WORK/game.out" || true)
echo "stderr ($lines lines): $(cat "$WORK/game.out")"
[ "$lines" -le 1 ] || fail "more than one line on stderr"
[ "$lines" -eq 0 ] || grep -qi sound "$WORK/game.out" || fail "the line does not say that sound is off"
