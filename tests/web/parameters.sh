#!/usr/bin/env bash
# Address values beyond ASCII reach the settings as UTF-8: not understood,
# each is named on the console as the desktop program names the same value
# (run here on a private Xvfb), and the default holds.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/lib.sh"

xvfb_start
failures_play parameters
