#!/usr/bin/env bash
# On a phone, upright and on its side, from 320 CSS px wide: every on-screen button
# inside the viewport and all four safe-area insets, off the field (phone.mjs).
# Leaves phone-W-H.png, the safe area drawn.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/lib.sh"

scenario phone.mjs layout
