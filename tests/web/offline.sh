#!/usr/bin/env bash
# After one visit the page plays with the network off, every file from its
# service worker's cache: space fires, and the shots and all five rows of
# saucers are drawn. Where the browser refuses the worker, or has none, the
# page plays as before. Nothing on the console on the way (offline.mjs checks).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/lib.sh"

offline_play offline
five_rows fired offline
shots=$(probe count red "$WORK/fired.ppm")
[ "$shots" -gt 0 ] || fail "offline, no shots drawn after space"
echo "offline: 5 rows of saucers, $shots red pixels of shots after space"

offline_play refused
