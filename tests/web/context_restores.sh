#!/usr/bin/env bash
# 300 lost and restored WebGL contexts leave Emscripten's GL tables holding
# only what the live context uses.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/lib.sh"

failures_play context-restores
