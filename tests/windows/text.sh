#!/usr/bin/env bash
# The score of the Windows program in a window twice the usual size: twice
# as tall within a pixel and drawn from the font through GDI, with the many
# grey levels of a font's edges where the usual window's bitmap has none.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"

source "$here/../x11/score_lib.sh"

# Room for the larger window and the frame Windows puts around it.
xvfb_start 2700x1500
GAME_ARGS=(-geometry 1280x640+0+0)
game_start SAUCERS_FPS=30 SAUCERS_SOUND=0
read_score 1280x640
game_stop
[ "$greys" -eq 0 ] || fail "1280x640: $greys grey levels in the bitmap's score"
usual_rows=$((ty1 - ty0 + 1))

GAME_ARGS=(-geometry 2560x1280+0+0)
game_start SAUCERS_FPS=30 SAUCERS_SOUND=0
read_score 2560x1280
game_stop
rows=$((ty1 - ty0 + 1))
[ "$rows" -ge $((2 * usual_rows - 1)) ] && [ "$rows" -le $((2 * usual_rows + 1)) ] ||
  fail "2560x1280: the score is $rows rows tall, not twice $usual_rows"
[ "$greys" -ge "$min_font_greys" ] || fail "2560x1280: $greys grey levels: not drawn from the font"
grep -q '^saucers:' "$WORK/game.out" && fail "the game said: $(cat "$WORK/game.out")"
echo "2560x1280: the score from the font, $rows rows against the bitmap's $usual_rows"
