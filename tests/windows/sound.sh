#!/usr/bin/env bash
# The Windows program's sound through Wine's ALSA driver ($1):
#   heard  into a file device (an .asoundrc of the test's own): silent until
#          space, then the shot
#   none   a machine without a sound card (skipped where there is one): one
#          line of ours on stderr (alsa-lib, in Wine's driver, adds its own),
#          and the game plays on
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
mode=${1:?usage: sound.sh heard|none}
source "$here/../x11/lib.sh"

above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }
running() { kill -0 "$GAME_PID" 2>/dev/null; }
ours() { grep -c '^saucers:' "$WORK/game.out" || true; }
said_something() { [ "$(ours)" -ge 1 ]; }

game_escape() {
  game_keys Escape || true
  for _ in $(seq 200); do running || break; sleep 0.05; done
  running && fail "the game still runs after Escape"
  STATUS=0
  game_wait || STATUS=$?
}

xvfb_start
case $mode in
  heard)
    WAV=$WORK/game.wav
    # alsa-lib reads the file from $HOME; Wine's own files are in WINEPREFIX.
    export HOME=$WORK
    printf 'pcm.!default {\n  type file\n  slave.pcm "null"\n  file "%s"\n  format "wav"\n}\n' "$WAV" >"$HOME/.asoundrc"
    game_start SAUCERS_FPS=60
    wait_for window_drawn "$WORK/shot.ppm" || fail "nothing drawn"
    wait_for test -s "$WAV" || fail "no sound device opened: $(cat "$WORK/game.out")"
    sleep 1
    key_bytes=$(stat -c %s "$WAV")
    game_keys space
    sleep 1.5
    game_escape
    [ "$STATUS" -eq 0 ] || fail "exit status $STATUS: $(cat "$WORK/game.out")"
    [ "$(ours)" -eq 0 ] || fail "the game said: $(grep '^saucers:' "$WORK/game.out")"
    # The header says how the device was opened; the samples after it are
    # read raw, so that a header never finished cannot matter.
    read -r channels rate bits < <(od -An -j 22 -N 14 -t u2 "$WAV" | awk '{ print $1, $2 + 65536 * $3, $7 }')
    data=$(grep -boa data "$WAV" | head -n1 | cut -d: -f1)
    raw=(-t raw -e signed-integer -b "$bits" -c "$channels" -r "$rate")
    stat_of() { sox -V1 "${raw[@]}" - -n stat 2>&1 | awk -F: '/Maximum amplitude/ { print $2 }'; }
    before=$(head -c "$key_bytes" "$WAV" | tail -c +$((data + 9)) | stat_of)
    after=$(tail -c +$((key_bytes + 1)) "$WAV" | stat_of)
    echo "device: $channels channels, $rate Hz, $bits bits; before the key: peak $before; after it: peak $after"
    above 0.001 "$before" || fail "sound before the key: peak $before"
    above "$after" 0.1 || fail "no shot after the key: peak $after"
    ;;
  none)
    if grep -q '^ *[0-9]' /proc/asound/cards 2>/dev/null; then
      echo "skipped: this machine has a sound card"
      exit 77
    fi
    export HOME=$WORK
    game_start SAUCERS_FPS=60
    wait_for window_drawn "$WORK/shot.ppm" || fail "nothing drawn"
    wait_for said_something || fail "nothing said without a sound device: $(cat "$WORK/game.out")"
    game_keys d d space
    sleep 1
    running || fail "the game ended without a sound device: $(cat "$WORK/game.out")"
    game_escape
    [ "$STATUS" -eq 0 ] || fail "exit status $STATUS: $(cat "$WORK/game.out")"
    # Windows ends its lines with CR LF.
    tr -d '\r' <"$WORK/game.out" | grep -v -e XGetInputFocus -e '^ALSA lib ' >"$WORK/said" || true
    [ "$(wc -l <"$WORK/said")" -eq 1 ] && grep -qx 'saucers: no sound device; sound is off' "$WORK/said" ||
      fail "without a sound device the game said: $(cat "$WORK/said")"
    echo "no device: one line, and the game played on"
    ;;
  *) fail "unknown mode $mode" ;;
esac
