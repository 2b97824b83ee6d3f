#!/usr/bin/env bash
# What a screen reader finds: a heading, the field named with its keys
# described, the polite live regions (access.mjs).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/lib.sh"

scenario access.mjs tree
