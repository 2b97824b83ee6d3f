#!/usr/bin/env bash
# The Wine prefix the Windows tests share, made once (about 7 s, 700 MB).
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX must name the prefix to make}"
export WINEDEBUG=-all WINEDLLOVERRIDES="winedbg.exe=d;mscoree=d;mshtml=d"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  rm -rf "$WINEPREFIX"
  timeout 120 wineboot -i
fi
# As Wine makes it: a test stopped halfway may have left another DPI behind
# (dpi.sh).
timeout 60 wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1
timeout 30 wineserver -w
echo "Wine prefix ready: $WINEPREFIX"
