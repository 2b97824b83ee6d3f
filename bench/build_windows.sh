#!/usr/bin/env bash
# Builds the Windows program for the Windows rows (scripts/windows, into
# BUILD/windows), the bare Win32 program beside it (bench/bare_win32.cpp),
# the earlier build's Windows program from its tree (bench/build_baseline.sh,
# into BUILD/baseline/windows) and the Wine prefix they run in
# (BUILD/wine-prefix).
# Usage: bench/build_windows.sh BUILD
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: bench/build_windows.sh BUILD}
windows=$build/windows
echo "bench: building the Windows program in $windows" >&2
SAUCERS_WINDOWS_BUILD=$windows "$root/scripts/windows" >/dev/null
x86_64-w64-mingw32-g++-posix -O2 -std=c++17 -Wall -Wextra -Wpedantic -mwindows -static \
  -o "$windows/saucers_bare_win32.exe" "$root/bench/bare_win32.cpp" -lopengl32 -lgdi32
commit=$(cat "$build/baseline/commit")
echo "bench: building $commit's Windows program in $build/baseline/windows" >&2
SAUCERS_WINDOWS_BUILD=$build/baseline/windows "$build/baseline-src-$commit/scripts/windows" >/dev/null
export WINEPREFIX=$build/wine-prefix WINEDEBUG=-all WINEDLLOVERRIDES="winedbg.exe=d;mscoree=d;mshtml=d"
[ -f "$WINEPREFIX/system.reg" ] || timeout 120 wineboot -i >/dev/null 2>&1
