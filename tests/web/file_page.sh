#!/usr/bin/env bash
# The page opened from disk says on the field that it must be served, with
# the README's one line for it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/lib.sh"

failures_play file
