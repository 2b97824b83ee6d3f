#!/usr/bin/env bash
# The score in the real game: in the usual 1280x640 window GLUT's bitmap,
# black and white only; in a window twice as large (on a screen that large)
# twice as tall within a pixel, in the same place beside the scene, and drawn
# from the font at that size: its edges take many grey levels, where a
# bitmap, however scaled, has few. With no font installed, or only one that
# lacks the digits, the bitmap stays, with one line said; a font without
# them ahead of a whole one gives way to it.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

source "$(dirname "$0")/score_lib.sh"

within() { [ "$1" -ge $(($2 - $3)) ] && [ "$1" -le $(($2 + $3)) ]; }

play_in() {
  GAME_ARGS=(-geometry "$1+0+0")
  shift
  game_start SAUCERS_FPS=30 SAUCERS_SOUND=0 "$@"
}

xvfb_start 2560x1440
play_in 1280x640
read_score 1280x640
game_stop
[ "$greys" -eq 0 ] || fail "1280x640: $greys grey levels in the bitmap's score"
usual=("$tx0" "$ty0" "$tx1" "$ty1")
usual_rows=$((ty1 - ty0 + 1))

play_in 2560x1280
read_score 2560x1280
game_stop
rows=$((ty1 - ty0 + 1))
within "$rows" $((2 * usual_rows)) 1 || fail "2560x1280: the score is $rows rows tall, not twice $usual_rows"
[ "$greys" -ge "$min_font_greys" ] || fail "2560x1280: $greys grey levels: not drawn from the font"
# The same anchor and hang below it, scaled: the left end and the baseline
# twice as far from the window's corner, give or take the glyphs' bearings.
within "$tx0" $((2 * usual[0])) 3 || fail "2560x1280: the score starts at x=$tx0, not about $((2 * usual[0]))"
within "$ty1" $((2 * usual[3] + 1)) 2 || fail "2560x1280: the score stands on y=$ty1, not about $((2 * usual[3] + 1))"

# fonts.conf knowing only the folders given.
fonts_conf() {
  local out=$1 dir
  shift
  {
    echo '<?xml version="1.0"?>'
    echo "<fontconfig><cachedir>$WORK/fc-cache-$(basename "$out")</cachedir>"
    for dir in "$@"; do echo "<dir>$dir</dir>"; done
    echo '</fontconfig>'
  } >"$out"
}

# The bitmap at its usual size, and one line said about the font.
expect_bitmap() {
  read_score 2560x1280
  sleep 0.5
  game_stop
  [ $((ty1 - ty0 + 1)) -eq "$usual_rows" ] && [ "$greys" -eq 0 ] || fail "$1: the score is not the bitmap"
  [ "$(wc -l <"$WORK/game.out")" -eq 1 ] && grep -q font "$WORK/game.out" ||
    fail "$1: the game said: $(cat "$WORK/game.out")"
  echo "$1: the bitmap, and: $(cat "$WORK/game.out")"
}

fonts_conf "$WORK/no-fonts.conf"
play_in 2560x1280 FONTCONFIG_FILE="$WORK/no-fonts.conf"
expect_bitmap "no font"

# Liberation Serif cut down to every printable ASCII character but the
# digits, its missing-glyph box kept; and the same named Nimbus Roman, the
# family the game asks for first, ahead of the whole Liberation Serif.
liberation=/usr/share/fonts/truetype/liberation
mkdir -p "$WORK/digitless" "$WORK/digitless-nimbus"
pyftsubset "$liberation/LiberationSerif-Regular.ttf" --unicodes='U+0020-002F,U+003A-007E' --notdef-outline --drop-tables+=FFTM \
  --output-file="$WORK/digitless/LiberationSerif-Regular.ttf"
ttx -q -t name -o "$WORK/name.ttx" "$WORK/digitless/LiberationSerif-Regular.ttf"
sed -i 's/Liberation Serif/Nimbus Roman/g; s/LiberationSerif/NimbusRoman/g' "$WORK/name.ttx"
ttx -q -m "$WORK/digitless/LiberationSerif-Regular.ttf" -o "$WORK/digitless-nimbus/NimbusRoman-Regular.ttf" "$WORK/name.ttx"

fonts_conf "$WORK/digitless.conf" "$WORK/digitless"
play_in 2560x1280 FONTCONFIG_FILE="$WORK/digitless.conf"
expect_bitmap "a font without digits alone"

fonts_conf "$WORK/digitless-first.conf" "$WORK/digitless-nimbus" "$liberation"
play_in 2560x1280 FONTCONFIG_FILE="$WORK/digitless-first.conf"
read_score 2560x1280
game_stop
rows=$((ty1 - ty0 + 1))
[ "$greys" -ge "$min_font_greys" ] && within "$rows" $((2 * usual_rows)) 1 ||
  fail "a font without digits ahead of a whole one: $rows rows, $greys grey levels: not the whole font"
[ ! -s "$WORK/game.out" ] || fail "a font without digits ahead of a whole one: the game said: $(cat "$WORK/game.out")"
echo "a font without digits ahead of a whole one: the whole one, at twice the rows"
