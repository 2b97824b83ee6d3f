#!/usr/bin/env bash
# On a phone on its side, the Controls panel opened, scrolled and closed by
# touch (phone.mjs panel-touch).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/lib.sh"

scenario phone.mjs panel-touch
