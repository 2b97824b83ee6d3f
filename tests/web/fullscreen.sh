#!/usr/bin/env bash
# Fullscreen from the page's own button and back by the same button, no key
# needed: the canvas fills the screen at its pixel ratio (play.mjs checks),
# and the game is drawn there.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../window/lib.sh"
source "$here/lib.sh"

play fullscreen
as_ppm fullscreen
read -r rows _ < <(probe clusters green "$WORK/fullscreen.ppm" y)
[ "$rows" -eq 5 ] || fail "$rows rows of saucers in fullscreen"
echo "fullscreen: 5 rows of saucers on the whole screen"
