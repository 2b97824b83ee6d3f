#!/usr/bin/env bash
# The Wine prefix the Windows tests share, made once (about 7 s, 700 MB).
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX must name the prefix to make}"
export WINEDEBUG=-all WINEDLLOVERRIDES="winedbg.exe=d;mscoree=d;mshtml=d"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  rm -rf "$WINEPREFIX"
  timeout 120 wineboot -i
fi
timeout 30 wineserver -w
echo "Wine prefix ready: $WINEPREFIX"
