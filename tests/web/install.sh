#!/usr/bin/env bash
# The page can be installed: Chromium reads its manifest without complaint
# and reports nothing against installing it, and every icon the manifest
# names loads at the size it gives.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/lib.sh"

offline_play install
