#!/usr/bin/env bash
# 10,000 keys of all kinds but Escape, as fast as xdotool sends them: the game
# keeps running and drawing, and Escape then ends it with status 0.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/window_checks.sh"

total=10000
chunk=500
keys=(a d space Left Right a d space Left Right Up Down Home End F1 F5 Return Tab BackSpace Delete
      q w e r t y u i o p s f g h j k l z x c v b n m A D Q 0 1 2 3 4 5 6 7 8 9 comma period minus)

xvfb_start
# Paced, the fleet needs over a minute to land, so it still marches when the
# burst is over however slow the machine; unpaced it could have landed.
game_start "${sanitizer_env[@]}" SAUCERS_FPS=60
RANDOM=1
for ((sent = 0; sent < total; sent += chunk)); do
  batch=()
  for ((i = 0; i < chunk; i++)); do batch+=("${keys[RANDOM % ${#keys[@]}]}"); done
  xdotool key --window "$WID" --delay 0 "${batch[@]}" 2>>"$WORK/xdotool.log" ||
    fail "xdotool failed after $sent keys: $(tail -n 5 "$WORK/game.out")"
  game_alive || fail "the game ended after $((sent + chunk)) keys: $(tail -n 20 "$WORK/game.out")"
done
echo "sent $total keys"
# Let the X server hand over the keys still queued.
sleep 1
expect_redrawing

game_keys Escape 2>/dev/null || true
game_end 10
expect_no_crash "$STATUS" "$WORK/game.out"
[ "$STATUS" -eq 0 ] || fail "Escape ended the game with status $STATUS: $(tail -n 20 "$WORK/game.out")"
echo "Escape: status 0"
