#!/usr/bin/env bash
# The live regions' words: the score after hits, at most once a second, and
# the end of the game (access.mjs).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/lib.sh"

scenario access.mjs news
