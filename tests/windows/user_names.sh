#!/usr/bin/env bash
# Windows users whose names are outside the ANSI code page (Игорь, 山田):
# the settings file in their %APPDATA% is read all the same, its lines name
# it whole, and saucers.log is written beside it. Wine sets %APPDATA% from
# its own profile, so the game is started from a cmd that sets it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"

users=$WINEPREFIX/drive_c/users
trap 'rm -rf "$users/Игорь" "$users/山田"; _cleanup' EXIT
# Before any Wine program, winepath too: Wine's session takes the display
# its first program had.
xvfb_start
exe=$(winepath -w "$SAUCERS_EXE" 2>/dev/null)
for name in Игорь 山田; do
  folder=$users/$name/AppData/Roaming/saucers
  mkdir -p "$folder"
  printf 'left = j\nlefty = q\n' >"$folder/settings.conf"
  expected="saucers: C:\\users\\$name\\AppData\\Roaming\\saucers\\settings.conf:2: \"lefty\" is not a setting; the line is ignored"
  LC_ALL=C.UTF-8 SAUCERS_SOUND=0 wine cmd /c "set APPDATA=C:\\users\\$name\\AppData\\Roaming&& $exe" >"$WORK/game.out" 2>&1 &
  GAME_PID=$!
  logged() { [ -s "$folder/saucers.log" ] && grep -qF "$expected" "$WORK/game.out"; }
  wait_for logged || fail "$name: the settings file was not read: $(tr -d '\r' <"$WORK/game.out")"
  game_stop
  wineserver -k 2>/dev/null || true
  [ "$(tr -d '\r' <"$folder/saucers.log")" = "$expected" ] || fail "$name: saucers.log: $(cat "$folder/saucers.log")"
  echo "$name: the settings file read, its line told and kept in saucers.log"
done
