#!/usr/bin/env bash
# Gamepads forbidden by the site, by a permissions policy or by an iframe's
# allow: the game plays on keys and touch and the pad line says that
# gamepads are not allowed here; nothing on the console (failures.mjs checks).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/lib.sh"

failures_play gamepads-blocked
