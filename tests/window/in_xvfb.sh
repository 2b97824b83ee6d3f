#!/usr/bin/env bash
# Runs a command (a GL test program) on its own private Xvfb.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

xvfb_start
"$@"
