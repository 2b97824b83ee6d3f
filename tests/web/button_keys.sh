#!/usr/bin/env bash
# The on-screen buttons act once on a click (a screen reader's activation),
# on Enter and on Space, and on a tap (access.mjs).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/lib.sh"

scenario access.mjs buttons
