#!/usr/bin/env bash
# axe-core, as web developers run it, finds nothing wrong with the page in
# five states: loaded, playing, paused, the panel open, ended (access.mjs axe).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/lib.sh"

scenario access.mjs axe
