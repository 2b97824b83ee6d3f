#!/usr/bin/env bash
# The page waits for the player: no step until the first key, click, tap or
# pad button, with a note on the field and in its live region saying how to
# start (play.mjs hold).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/lib.sh"

play hold
