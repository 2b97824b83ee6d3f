#!/usr/bin/env bash
# The Wine prefix the Windows tests share, made afresh for each run (about
# 7 s, 700 MB): what a test left in it, an installed game say, never meets
# the next run.
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX must name the prefix to make}"
export WINEDEBUG=-all WINEDLLOVERRIDES="winedbg.exe=d;mscoree=d;mshtml=d"
if [ -e "$WINEPREFIX" ]; then
  wineserver -k 2>/dev/null || true
  timeout 30 wineserver -w 2>/dev/null || true
  rm -rf "$WINEPREFIX"
fi
timeout 120 wineboot -i
timeout 30 wineserver -w
echo "Wine prefix ready: $WINEPREFIX"
