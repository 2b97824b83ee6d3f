#!/usr/bin/env bash
# An entry of the worker's cache deleted, or damaged: the next online visit
# puts it back, with the build's bytes, and then the page plays with the
# server gone.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/lib.sh"

failures_play cache-repair
