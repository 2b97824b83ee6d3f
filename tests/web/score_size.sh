#!/usr/bin/env bash
# The score never smaller than the page's own words, at a phone's width and
# at 200 % zoom, and as large beside the scene as the desktop's elsewhere.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/lib.sh"

scenario phone.mjs score-size
