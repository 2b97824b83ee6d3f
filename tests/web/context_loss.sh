#!/usr/bin/env bash
# A lost WebGL context is held and survived: while it is lost the page draws
# nothing and the game makes no step; given back, the first frame shows the
# same game state as the last one before, and play goes on. Nothing on the
# console on the way (play.mjs checks).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/lib.sh"

play context-loss
same_pictures before restored "the restored frame against the last one before the loss"
echo "restored: the same picture as before the loss, 5 rows of saucers"
