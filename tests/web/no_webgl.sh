#!/usr/bin/env bash
# A browser without WebGL: the page says in words that the game needs it and
# how to turn it on, instead of showing an empty canvas.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/lib.sh"

play no-webgl
