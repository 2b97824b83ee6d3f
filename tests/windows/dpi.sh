#!/usr/bin/env bash
# The Windows program on a screen at 150 % and 200 % (Windows' LogPixels
# at 144 and 192): the usual window scaled by as much, drawn whole, and the
# score at the size that goes with it. Back at 96 after.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/../x11/score_lib.sh"

set_dpi() {
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
  wineserver -w
}
trap 'set_dpi 96 || true; _cleanup' EXIT

# Room for the largest window and the frame Windows puts around it.
xvfb_start 2700x1500
declare -A rows
for dpi in 96 144 192; do
  set_dpi "$dpi"
  game_start SAUCERS_FPS=30 SAUCERS_SOUND=0
  read_score $((1280 * dpi / 96))x$((640 * dpi / 96))
  rows[$dpi]=$((ty1 - ty0 + 1))
  game_stop
  wineserver -k 2>/dev/null || true
done
for dpi in 144 192; do
  awk -v r="${rows[$dpi]}" -v u="${rows[96]}" -v s="$dpi" 'BEGIN { e = u * s / 96; exit !(r >= e - 1.5 && r <= e + 1.5) }' ||
    fail "at $dpi dpi the score is ${rows[$dpi]} rows tall, not $((dpi * 100 / 96)) % of ${rows[96]}"
done
echo "LogPixels 144 and 192: the window and the score scaled by 1.5 and 2"
