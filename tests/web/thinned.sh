#!/usr/bin/env bash
# The same with the page's frames thinned to every 2nd, 3rd and 4th real
# frame, as a phone in a low-power mode or a slow renderer gives them: 60
# steps a second in real time, 2, 3 and 4 in a frame at 30, 20 and 15 Hz,
# and no burst after a stall at any of them (play.mjs checks).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/lib.sh"

play thinned
