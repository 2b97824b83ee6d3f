#!/usr/bin/env bash
# A game left alone is lost when the fleet lands, and the page then offers a
# New game, as it does after Escape (play.mjs checks both).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/lib.sh"

play lost-game
