#!/usr/bin/env bash
# The Windows packages: the zip holds the program, README and licence
# alone, and the program imports only Windows' own DLLs; the installer, run
# silently under Wine, puts the program under Program Files with a Start
# menu entry and an uninstaller entry, the installed game starts and quits,
# and the silent uninstall leaves nothing of it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
: "${SAUCERS_WINDOWS_BUILD:?SAUCERS_WINDOWS_BUILD must name the Windows build}"

zip=$(echo "$SAUCERS_WINDOWS_BUILD"/saucers-*-windows.zip)
setup=$(echo "$SAUCERS_WINDOWS_BUILD"/saucers-*-setup.exe)
[ -f "$zip" ] || fail "no zip in $SAUCERS_WINDOWS_BUILD"
[ -f "$setup" ] || fail "no installer in $SAUCERS_WINDOWS_BUILD"

listed=$(unzip -Z1 "$zip" | sort | tr '\n' ' ')
[ "$listed" = "Saucers/ Saucers/LICENSE.txt Saucers/README.md Saucers/saucers.exe " ] ||
  fail "the zip holds: $listed"
unzip -q "$zip" -d "$WORK/zip"
file "$WORK/zip/Saucers/saucers.exe" | grep -q 'PE32+ executable (GUI) x86-64' ||
  fail "the zip's program is $(file -b "$WORK/zip/Saucers/saucers.exe")"
imports=$(x86_64-w64-mingw32-objdump -p "$WORK/zip/Saucers/saucers.exe" | awk '/DLL Name:/ { print toupper($3) }' | sort | tr '\n' ' ')
for dll in $imports; do
  case $dll in
    KERNEL32.DLL | USER32.DLL | GDI32.DLL | OPENGL32.DLL | WINMM.DLL | MSVCRT.DLL) ;;
    *) fail "the program imports $dll, not one of Windows' own" ;;
  esac
done
echo "zip: $listed; imports: $imports"

programs=$WINEPREFIX/drive_c/Program\ Files/Saucers
menu=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Saucers.lnk
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Saucers'
registered() { wine reg query "$uninstall_key" /v DisplayName >/dev/null 2>&1; }
[ ! -e "$programs" ] && [ ! -e "$menu" ] || fail "Saucers is installed before the test"

xvfb_start 1600x1000
timeout 120 wine "$setup" /S || fail "the silent install failed with status $?"
timeout 60 wineserver -w
for part in saucers.exe README.md LICENSE.txt uninstall.exe; do
  [ -f "$programs/$part" ] || fail "no $part in Program Files after the install"
done
cmp -s "$programs/saucers.exe" "$WORK/zip/Saucers/saucers.exe" || fail "the installed program is not the zip's"
[ -f "$menu" ] || fail "no Start menu entry"
registered || fail "no uninstaller entry"
echo "installed: $(cd "$programs" && echo *), a Start menu entry and an uninstaller entry"

SAUCERS_EXE="$programs/saucers.exe" game_start SAUCERS_SOUND=0
game_keys Escape || true
for _ in $(seq 200); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.05; done
status=0
game_wait || status=$?
[ "$status" -eq 0 ] || fail "the installed game ended with status $status: $(cat "$WORK/game.out")"
echo "the installed game started and quit with status 0"

# The uninstaller runs a copy of itself from the temporary folder and
# returns at once: the wine server says when it is done.
timeout 60 wine "$programs/uninstall.exe" /S || fail "the silent uninstall failed with status $?"
timeout 60 wineserver -w
[ ! -e "$programs" ] || fail "left after the uninstall: $(ls -A "$programs")"
[ ! -e "$menu" ] || fail "the Start menu entry is left after the uninstall"
registered && fail "the uninstaller entry is left after the uninstall"
echo "uninstalled: nothing left"
