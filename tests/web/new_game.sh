#!/usr/bin/env bash
# After Escape the page offers a New game, which starts the game afresh: its
# first frame is the same picture as a freshly loaded page's, and the field
# has the keys, as the button had them.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/lib.sh"

play new-game
same_pictures start fresh "the new game's start against a fresh page's"
echo "new game: the start picture of a fresh page"
