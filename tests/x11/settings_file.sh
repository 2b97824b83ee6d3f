#!/usr/bin/env bash
# The player's settings file as players' machines bring it ($1 says what):
#   fifo       a FIFO in the file's place: the game starts at once, with one
#              line and a note on the field saying the file was not read
#   encodings  the file with a UTF-8 byte-order mark, in UTF-16 with one and
#              in UTF-16 the other way round without: read as the text it
#              is, its one bad line told as of any file
#   lines      30000 lines not understood, the sound on: 20 lines, then one
#              counting the rest, each whole beside the sound's own line;
#              a note between the fleet and the cannon for a few seconds,
#              and on Windows the same lines in saucers.log beside the file
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
mode=${1:?usage: settings_file.sh fifo|encodings|lines}
source "$here/lib.sh"

folder=$WORK/config/saucers
file=${SETTINGS_FILE_SHOWN:-$folder/settings.conf}
shot=$WORK/shot.ppm
mkdir -p "$folder"

# At 20 frames a second the fleet stays near its start for a good while.
start() {
  game_start SAUCERS_FPS=20 ASAN_OPTIONS=detect_leaks=0 "$@"
  wait_for window_drawn "$shot" || fail "nothing drawn"
  read -r width height < <(probe size "$shot")
}

noted() { screenshot "$shot" && [ "$(probe count yellow "$shot")" -gt 20 ]; }
not_noted() { screenshot "$shot" && [ "$(probe count yellow "$shot")" -eq 0 ]; }

# Our own lines, which Wine's may come between but never inside.
our_lines() { grep 'saucers:' "$WORK/game.out" || true; }

fifo() {
  [ -z "${SETTINGS_FILE_SHOWN:-}" ] || { echo "skipped: a FIFO is Linux's"; exit 77; }
  mkfifo "$folder/settings.conf"
  start SAUCERS_SOUND=0
  wait_for noted || fail "no note on the field"
  [ "$(our_lines)" = "saucers: $file is a FIFO, not a settings file; using the defaults" ] ||
    fail "the game said: $(cat "$WORK/game.out")"
  echo "fifo: the game started, said so in one line and a note"
}

# A good line and a bad one, as each encoding writes them.
write_in() {
  local text=$'left = j\r\nlefty = q\r\n'
  case $1 in
    "UTF-8 with a BOM") printf '\xef\xbb\xbf%s' "$text" ;;
    "UTF-16 LE with a BOM") printf '\xff\xfe' && printf '%s' "$text" | iconv -f UTF-8 -t UTF-16LE ;;
    "UTF-16 BE without") printf '%s' "$text" | iconv -f UTF-8 -t UTF-16BE ;;
  esac >"$folder/settings.conf"
}

encodings() {
  local name
  for name in "UTF-8 with a BOM" "UTF-16 LE with a BOM" "UTF-16 BE without"; do
    write_in "$name"
    start SAUCERS_SOUND=0
    [ "$(our_lines)" = "saucers: $file:2: \"lefty\" is not a setting; the line is ignored" ] ||
      fail "$name: the game said: $(cat "$WORK/game.out")"
    game_stop
    echo "encodings: $name: read as text, its second line told"
  done
}

lines() {
  local bad=30000 expected
  { echo 'left = j'; for _ in $(seq $bad); do echo x; done; } >"$folder/settings.conf"
  expected=$(for n in $(seq 2 21); do
    echo "saucers: $file:$n: \"x\" is not of the form name = value; the line is ignored"
  done
    echo "saucers: $file: $((bad - 20)) more lines not understood are ignored")
  # No sound device here: the sound's thread says so as the lines are written.
  start
  wait_for noted || fail "no note on the field"
  local greens fleet_bottom notes top bottom
  read -r greens _ _ _ fleet_bottom < <(probe box green "$shot")
  read -r notes _ top _ bottom < <(probe box yellow "$shot")
  [ "$greens" -gt 0 ] && [ "$top" -gt "$fleet_bottom" ] && [ "$bottom" -lt $((height * 3 / 4)) ] ||
    fail "the note, rows $top to $bottom, is not between the fleet (down to row $fleet_bottom) and the cannon"
  echo "lines: a note of $notes pixels in rows $top to $bottom, below the fleet, above the cannon"
  wait_for not_noted || fail "the note stays on the field"
  wait_for grep -q 'no sound device' "$WORK/game.out" || fail "no line from the sound: $(head -c 2000 "$WORK/game.out")"
  [ "$(our_lines | grep -v '^saucers: no sound device; sound is off$')" = "$expected" ] ||
    fail "stderr: $(our_lines | head -c 3000)"
  echo "lines: $bad lines not understood told in 21 whole lines"
  if [ -n "${SETTINGS_FILE_SHOWN:-}" ]; then
    [ "$(tr -d '\r' <"$folder/saucers.log")" = "$expected" ] || fail "saucers.log: $(head -c 3000 "$folder/saucers.log")"
    echo "lines: the same lines in saucers.log"
  fi
}

xvfb_start
case $mode in
  fifo | encodings | lines) "$mode" ;;
  *) fail "unknown mode $mode" ;;
esac
