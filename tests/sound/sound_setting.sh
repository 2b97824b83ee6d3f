#!/usr/bin/env bash
# SAUCERS_SOUND takes the on/off words in any case, spaces around them
# ignored. Switched off, no device is opened (the wave driver never writes
# its file) and nothing is said; switched on, the device is opened; a value
# not understood gets one line and leaves the sound on.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/../robustness/window_checks.sh"
source "$here/sound_lib.sh"

forty=$(printf 'x%.0s' $(seq 40))
long=$(printf 'x%.0s' $(seq 100000))
# value|opened|the line on stderr, if any
cases=(
  "0|no|"
  "OFF|no|"
  " no |no|"
  "False|no|"
  "Yes|yes|"
  " 1 |yes|"
  "loud|yes|saucers: SAUCERS_SOUND=loud is not understood; using the default, on"
  "$long|yes|saucers: SAUCERS_SOUND=$forty... is not understood; using the default, on"
)

opened() { [ "$(wav_frames)" -gt 0 ]; }

xvfb_start
for case in "${cases[@]}"; do
  IFS='|' read -r value expect_opened line <<<"$case"
  shown="SAUCERS_SOUND='${value:0:50}'"
  rm -f "$WAV"
  game_start "${sanitizer_env[@]}" "${sound_env[@]}" SAUCERS_SOUND="$value" SAUCERS_FPS=60
  wait_for window_drawn "$WORK/shot.ppm" || fail "nothing drawn with $shown"
  if [ "$expect_opened" = yes ]; then
    wait_for opened || fail "no device opened with $shown"
  else
    game_keys space 2>/dev/null
    sleep 1
    [ ! -e "$WAV" ] || fail "a device was opened with $shown: $(wav_frames) frames written"
  fi
  game_escape
  [ "$STATUS" -eq 0 ] || fail "exit status $STATUS with $shown: $(cat "$WORK/game.out")"
  expect_no_crash "$STATUS" "$WORK/game.out"
  if [ -n "$line" ]; then
    [ "$(stderr_lines)" -eq 1 ] && grep -qxF "$line" "$WORK/game.out" ||
      fail "$shown printed: $(head -c 300 "$WORK/game.out")"
  else
    [ "$(stderr_lines)" -eq 0 ] || fail "$shown printed: $(cat "$WORK/game.out")"
  fi
  echo "$shown: device opened: $expect_opened; stderr: ${line:-nothing}" | cut -c 1-160
done
