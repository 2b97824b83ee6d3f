#!/usr/bin/env bash
# Fullscreen from the page's own button and back by the same button, no key
# needed: the canvas fills the screen at its pixel ratio (play.mjs checks),
# and the game is drawn there.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/lib.sh"

play fullscreen
five_rows fullscreen "in fullscreen"
echo "fullscreen: 5 rows of saucers on the whole screen"
