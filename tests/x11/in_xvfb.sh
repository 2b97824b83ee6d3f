#!/usr/bin/env bash
# Runs a command (a GL test program) on its own private Xvfb:
# in_xvfb.sh [--screen WxH] COMMAND...
set -euo pipefail
source "$(dirname "$0")/lib.sh"

screen=
if [ "${1:-}" = --screen ]; then
  screen=$2
  shift 2
fi
xvfb_start ${screen:+"$screen"}
"$@"
