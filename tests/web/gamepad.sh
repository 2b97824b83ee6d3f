#!/usr/bin/env bash
# A gamepad of the standard mapping (a stand-in for navigator.getGamepads),
# plugged in during play: play.mjs checks that each of its controls gives
# its key once, that a held one repeats and that pulling it out lets go;
# here its fire button's shots are on screen.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/lib.sh"

play gamepad
as_ppm gamepad-fired
[ "$(probe count red "$WORK/gamepad-fired.ppm")" -gt 0 ] || fail "no shots after the gamepad's fire button"
echo "gamepad: its fire button's shots on screen"
