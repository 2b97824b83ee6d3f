#!/usr/bin/env bash
# The Controls panel keeps the keyboard's focus while it is open, and gives
# it back to the Controls button when it closes (access.mjs dialog).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/lib.sh"

scenario access.mjs dialog
