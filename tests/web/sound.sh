#!/usr/bin/env bash
# Sound in the page: Emscripten's OpenAL over Web Audio, which the browser
# lets run from the first key press; space then starts the shot and the
# volley; ?sound=0 makes no audio at all.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/lib.sh"

play sound
