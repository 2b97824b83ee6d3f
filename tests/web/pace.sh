#!/usr/bin/env bash
# The page's steps against its frames at the browser's own frame rate: 60
# steps a second of real time whatever the rate from 15 frames a second up,
# never more than 4 between two frames, and after a 2 s stall at most 4 in
# the first frame back (play.mjs checks).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/lib.sh"

play pace
