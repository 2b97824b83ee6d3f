#!/usr/bin/env bash
# Tab reaches the field and every button, each with a visible ring
# (access.mjs).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/lib.sh"

scenario access.mjs focus
