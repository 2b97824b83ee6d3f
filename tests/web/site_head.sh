#!/usr/bin/env bash
# The page's files as a site serves them, and the audits of them (site.mjs head).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/lib.sh"

scenario site.mjs head
