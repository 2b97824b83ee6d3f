#!/usr/bin/env bash
# On a 320x568 and a 390x844 phone and a desktop's window: none of the page's
# own buttons or notes over a saucer or the cannon, at the start and in ten
# shots over 15 s of play (phone.mjs covered).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/lib.sh"

scenario phone.mjs covered
