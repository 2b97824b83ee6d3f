#!/usr/bin/env bash
# In a frame sandboxed with allow-scripts alone, as game portals embed: the
# game plays where its files may be read, and says why not where they may
# not (failures.mjs sandboxed).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/lib.sh"

failures_play sandboxed
