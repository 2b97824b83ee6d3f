#!/usr/bin/env bash
# The tags and icon a phone's home screen takes, and no install hint once
# installed (standalone or fullscreen display mode, navigator.standalone).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/lib.sh"

scenario phone.mjs home-screen
