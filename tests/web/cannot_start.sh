#!/usr/bin/env bash
# A start that fails (a WebAssembly of another build, a file the server
# lacks, a dropped connection) says so on the field, why in one line, and
# offers to try again, which starts the game once the site is whole.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/lib.sh"

failures_play cannot-start
