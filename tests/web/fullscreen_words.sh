#!/usr/bin/env bash
# The fullscreen button and the words about it where a fullscreen API exists
# (the standard one or the webkit-prefixed one), and Add to Home Screen on an
# iPhone, which has neither.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/lib.sh"

scenario phone.mjs fullscreen-words
