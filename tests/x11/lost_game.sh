#!/usr/bin/env bash
# Left alone, the fleet lands and the score gives way to the long loss
# message; the game then stands still but keeps drawing and taking keys.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

xvfb_start
game_start
wait_for window_drawn "$WORK/start.ppm" || fail "nothing drawn"
read -r width height < <(probe size "$WORK/start.ppm")
centre=$((width / 2))
bottom=$((height * 3 / 4))
read -r count tx0 ty0 tx1 ty1 < <(probe box white "$WORK/start.ppm" 0 "$bottom" $((centre - 30)) "$height")
[ "$count" -gt 0 ] || fail "no score text"
read -r count cx0 cy0 cx1 cy1 < <(probe box lit "$WORK/start.ppm" $((centre - 30)) "$bottom" $((centre + 30)) "$height")
[ "$count" -gt 0 ] || fail "no cannon"
text_band="0 $ty0 $width $((ty1 + 1))"

# The whole descent takes minutes under the software renderer.
shot=$WORK/now.ppm
deadline=$((SECONDS + 1100))
while :; do
  screenshot "$shot"
  # shellcheck disable=SC2086
  read -r count mx0 _ mx1 _ < <(probe box white "$shot" $text_band)
  [ "$mx1" -gt $((cx1 + 150)) ] && break
  [ "$SECONDS" -lt "$deadline" ] || fail "no end message after $((SECONDS)) s"
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended: $(cat "$WORK/game.out")"
  sleep 2
done
# The first glyphs differ in their bearing: "0" against "Y".
[ $((mx0 - tx0)) -ge -6 ] && [ $((mx0 - tx0)) -le 6 ] || fail "end message starts at x=$mx0, the score at x=$tx0"
echo "end message spans x=$mx0..$mx1 (score was $tx0..$tx1) after $SECONDS s"

sleep 1
screenshot "$WORK/end1.ppm"
sleep 1
screenshot "$WORK/end2.ppm"
[ "$(probe diff "$WORK/end1.ppm" "$WORK/end2.ppm")" -eq 0 ] || fail "the picture still changes after the end"

unit=$((cx1 - cx0 + 1))
cannon_moved() {
  screenshot "$WORK/moved.ppm"
  moved=$(probe diff "$WORK/end2.ppm" "$WORK/moved.ppm" $((cx0 + 2 * unit)) "$cy0" $((cx1 + 5 * unit)) $((cy1 + 1)))
  [ "$moved" -gt $((unit * 4)) ]
}
game_keys d d d d
wait_for cannon_moved || fail "only $moved pixels changed where the cannon should have moved to"
# The cannon's body reaches into the top of the text line: compare below it.
[ "$(probe diff "$WORK/end2.ppm" "$WORK/moved.ppm" 0 $((cy1 + 2)) "$width" $((ty1 + 1)))" -eq 0 ] ||
  fail "the end message changed"
echo "after the end, d moved the cannon: $moved pixels changed"
