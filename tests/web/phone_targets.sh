#!/usr/bin/env bash
# On phones upright and on their side, every target a thumb may touch at
# least 44x44 CSS px, the Controls panel's and the ended page's too
# (phone.mjs targets).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/lib.sh"

scenario phone.mjs targets
