#!/usr/bin/env bash
# Pinch, swipe, double tap and long press on the stage and the words of a
# phone's page: the page neither zooms nor scrolls (phone.mjs).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/lib.sh"

scenario phone.mjs gestures
