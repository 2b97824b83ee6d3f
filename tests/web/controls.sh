#!/usr/bin/env bash
# The player's own controls on the page ($1: rebind, pause, mute, speed,
# storage, kept-large, kept-bad or tabs; controls.mjs says what each plays
# and checks).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/lib.sh"

scenario controls.mjs "${1:?usage: controls.sh rebind|pause|mute|speed|storage|kept-large|kept-bad|tabs}"
