#!/usr/bin/env bash
# After Escape the page offers a New game, which starts the game afresh: its
# second frame is the same picture as a freshly loaded page's.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../window/lib.sh"
source "$here/lib.sh"

play new-game
as_ppm start
as_ppm fresh
read -r rows _ < <(probe clusters green "$WORK/fresh.ppm" y)
[ "$rows" -eq 5 ] || fail "$rows rows of saucers in the new game"
changed=$(probe diff "$WORK/start.ppm" "$WORK/fresh.ppm")
[ "$changed" -eq 0 ] || fail "the new game's start differs from a fresh page's in $changed pixels"
echo "new game: the start picture of a fresh page"
