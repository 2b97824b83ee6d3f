#!/usr/bin/env bash
# Escape ends the real program with status 0; other keys do not end it.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

running() { kill -0 "$GAME_PID" 2>/dev/null; }

xvfb_start
# LeakSanitizer reports blocks kept by the GL driver at exit and would turn
# the status to 1; the game's own memory is checked by the unit tests.
game_start ASAN_OPTIONS=detect_leaks=0
game_keys q x Return
sleep 0.5
running || fail "the game ended on a key other than Escape: $(cat "$WORK/game.out")"

# xdotool may fail here: the window can be gone before the key is released.
game_keys Escape || true
for _ in $(seq 300); do running || break; sleep 0.05; done
running && fail "the game still runs after Escape"
status=0
game_wait || status=$?
[ "$status" -eq 0 ] || fail "exit status $status after Escape: $(cat "$WORK/game.out")"
echo "Escape: exit status 0"
