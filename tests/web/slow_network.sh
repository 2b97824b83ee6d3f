#!/usr/bin/env bash
# On a slow network (the test server's own link, 400 kbit/s and 400 ms, as
# throttling in Chromium does not reach the worker) the field says at once
# that the game is loading, with its progress, and the script and the
# WebAssembly are fetched side by side.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/lib.sh"

failures_play slow-network
