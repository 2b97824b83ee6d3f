#!/usr/bin/env bash
# An entry of the worker's cache deleted while another build is put up:
# the next visit is that build whole, from the network, never the cached
# script with the new WebAssembly; then that build, whole in its cache.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/lib.sh"

failures_play cache-rebuilt
