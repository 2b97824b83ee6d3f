#!/usr/bin/env bash
# With no display to open, the game says so and exits non-zero, uncrashed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/window_checks.sh"

status=0
env -u DISPLAY "${sanitizer_env[@]}" timeout 20 "$SAUCERS_BIN" >"$WORK/game.out" 2>&1 || status=$?
echo "exit status $status: $(cat "$WORK/game.out")"
[ "$status" -ne 124 ] || fail "the game was still running 20 s later"
expect_no_crash "$status" "$WORK/game.out"
[ "$status" -ne 0 ] || fail "exited 0 without a display"
grep -q "failed to open display" "$WORK/game.out" || fail "no 'failed to open display' message"
