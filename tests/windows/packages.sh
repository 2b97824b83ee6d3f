#!/usr/bin/env bash
# The Windows packages: the zip holds the program, the players' README.txt
# and the licence alone, both texts with Windows' line ends, and the program
# imports only Windows' own DLLs; the installer, run silently under Wine,
# puts the program under Program Files with a Start menu entry and an
# uninstaller entry giving its size, the installed game starts and quits,
# and the silent uninstall leaves nothing of it, also when uninstall.exe is
# slow to quit, and removes the folders the installer made above the
# program's but not those it found.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
: "${SAUCERS_WINDOWS_BUILD:?SAUCERS_WINDOWS_BUILD must name the Windows build}"

zip=$(echo "$SAUCERS_WINDOWS_BUILD"/saucers-*-windows.zip)
setup=$(echo "$SAUCERS_WINDOWS_BUILD"/saucers-*-setup.exe)
[ -f "$zip" ] || fail "no zip in $SAUCERS_WINDOWS_BUILD"
[ -f "$setup" ] || fail "no installer in $SAUCERS_WINDOWS_BUILD"

listed=$(unzip -Z1 "$zip" | sort | tr '\n' ' ')
[ "$listed" = "Saucers/ Saucers/LICENSE.txt Saucers/README.txt Saucers/saucers.exe " ] ||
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
for text in README.txt LICENSE.txt; do
  lines=$(wc -l <"$WORK/zip/Saucers/$text")
  crlf=$(grep -c $'\r$' "$WORK/zip/Saucers/$text" || true)
  [ "$lines" -gt 0 ] && [ "$crlf" -eq "$lines" ] || fail "$text: $crlf of its $lines lines end in CR LF"
done
grep -q '%APPDATA%\\saucers\\settings.conf' "$WORK/zip/Saucers/README.txt" || fail "README.txt does not say where the settings file is"
echo "zip: $listed; imports: $imports; README.txt and LICENSE.txt with CR LF line ends"

drive_c=$WINEPREFIX/drive_c
menu=$drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Saucers.lnk
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Saucers'
registered() { wine reg query "$uninstall_key" /v DisplayName >/dev/null 2>&1; }
# The uninstaller entry's value NAME, as reg prints it (0x1a2b for a DWORD).
entry() { { wine reg query "$uninstall_key" /v "$1" 2>/dev/null || true; } | tr -d '\r' | awk -v n="$1" '$1 == n { print $3 }'; }

# install FOLDER [/D=WINDOWS-FOLDER]: silently, checked file by file.
install() {
  local programs=$1
  shift
  [ ! -e "$programs" ] && [ ! -e "$menu" ] || fail "Saucers is installed before the test"
  timeout 120 wine "$setup" /S "$@" || fail "the silent install failed with status $?"
  timeout 60 wineserver -w
  for part in saucers.exe README.txt LICENSE.txt uninstall.exe; do
    [ -f "$programs/$part" ] || fail "no $part in $programs after the install"
  done
  cmp -s "$programs/saucers.exe" "$WORK/zip/Saucers/saucers.exe" || fail "the installed program is not the zip's"
  [ -f "$menu" ] || fail "no Start menu entry"
  registered || fail "no uninstaller entry"
}

# uninstall FOLDER: silently, then nothing of it may be left. The
# uninstaller hands over to a copy of itself and quits at once; the copy
# may not delete uninstall.exe until it has quit. The wine server says when
# the copy is done.
uninstall() {
  local programs=$1
  timeout 60 wine "$programs/uninstall.exe" /S || fail "the silent uninstall failed with status $?"
  timeout 60 wineserver -w
  [ ! -e "$programs" ] || fail "left after the uninstall: $(ls -A "$programs")"
  [ ! -e "$menu" ] || fail "the Start menu entry is left after the uninstall"
  ! registered || fail "the uninstaller entry is left after the uninstall"
}

xvfb_start 1600x1000
programs=$drive_c/Program\ Files/Saucers
install "$programs"
size=$(entry EstimatedSize)
[ -n "$size" ] || fail "the uninstaller entry gives no EstimatedSize"
installed_kib=$(($(cat "$programs"/* | wc -c) / 1024))
[ $((size)) -ge $((installed_kib - 4)) ] && [ $((size)) -le $((installed_kib + 4)) ] ||
  fail "EstimatedSize is $((size)) KiB, the installed files $installed_kib KiB"
echo "installed: $(cd "$programs" && echo *), a Start menu entry and an uninstaller entry of $((size)) KiB"

SAUCERS_EXE="$programs/saucers.exe" game_start SAUCERS_SOUND=0
game_keys Escape || true
for _ in $(seq 200); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.05; done
status=0
game_wait || status=$?
[ "$status" -eq 0 ] || fail "the installed game ended with status $status: $(cat "$WORK/game.out")"
echo "the installed game started and quit with status 0"

# An uninstall.exe slow to quit: its copy must wait for it. A program that
# holds uninstall.exe's file as Windows holds a running program's stands in
# for it, until the copy has deleted the files before it and a second more.
holder_exe=$SAUCERS_WINDOWS_BUILD/tests/windows/image_holder.exe
wine "$holder_exe" 'C:\Program Files\Saucers\uninstall.exe' 120 >"$WORK/holder.out" 2>&1 &
holder=$!
wait_for grep -q holding "$WORK/holder.out" || fail "image_holder never held uninstall.exe: $(cat "$WORK/holder.out")"
timeout 60 wine "$programs/uninstall.exe" /S || fail "the silent uninstall failed with status $?"
wait_for test ! -e "$programs/saucers.exe" || fail "the uninstall never deleted saucers.exe"
sleep 1
[ -f "$programs/uninstall.exe" ] || fail "uninstall.exe was deleted while it was held"
kill "$holder"
wait "$holder" 2>/dev/null || true
timeout 60 wineserver -w
[ ! -e "$programs" ] || fail "left after the uninstall with uninstall.exe slow to quit: $(ls -A "$programs")"
[ ! -e "$menu" ] || fail "the Start menu entry is left after the uninstall"
! registered || fail "the uninstaller entry is left after the uninstall"
echo "uninstalled, uninstall.exe slow to quit: nothing left"

# Folders the installer made above the program's go with it; one it found
# stays.
install "$drive_c/Games/Arcade/Saucers" '/D=C:\Games\Arcade\Saucers'
uninstall "$drive_c/Games/Arcade/Saucers"
[ ! -e "$drive_c/Games" ] || fail "the folders the installer made are left: $(cd "$drive_c" && find Games)"
mkdir "$drive_c/Kept"
install "$drive_c/Kept/Saucers" '/D=C:\Kept\Saucers'
uninstall "$drive_c/Kept/Saucers"
[ -d "$drive_c/Kept" ] || fail "the uninstall removed C:\\Kept, which the installer found"
echo "installed in C:\\Games\\Arcade\\Saucers and uninstalled: no Games left; in C:\\Kept\\Saucers: Kept kept"
