#!/usr/bin/env bash
# scripts/install-deps run by a user who is not root: with no sudo on the
# machine it says what to do before it tries anything; with sudo it installs
# through it. Run as root, the test takes the user nobody.
set -euo pipefail
source=${1:?usage: install_deps_sudo.sh SOURCE_DIR}
source "$(dirname "$0")/lib.sh"
copy_scripts "$source" scripts/install-deps
chmod -R a+rX "$WORK"
touch "$WORK/calls"
mkdir -m 1777 "$WORK/tmp"
chmod a+w "$WORK/calls"

# Every package is missing; apt-get and sudo say when they are called.
stand_in dpkg-query <<<$'#!/bin/sh\nexit 1'
stand_in apt-get <<<$'#!/bin/sh\necho "apt-get $*" >>"$CALLS"'
as_user=()
[ "$(id -u)" -ne 0 ] || as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
without_sudo=$(path_without sudo)

# run WITH_SUDO: sets status, out (both streams) and calls.
run() {
  local path=$WORK/bin:$without_sudo
  rm -f "$WORK/bin/sudo"
  if [ "$1" = yes ]; then
    stand_in sudo <<<$'#!/bin/sh\necho "sudo $*" >>"$CALLS"\nexec "$@"'
    chmod a+rx "$WORK/bin/sudo"
  fi
  : >"$WORK/calls"
  status=0
  out=$("${as_user[@]}" env PATH="$path" CALLS="$WORK/calls" TMPDIR="$WORK/tmp" HOME="$WORK/tmp" \
    "$WORK/root/scripts/install-deps" build 2>&1) || status=$?
  calls=$(cat "$WORK/calls")
}

run no
[ "$status" -ne 0 ] || fail "no sudo: status 0: $out"
grep -q 'run this again as root' <<<"$out" || fail "no sudo: not told to run as root: $out"
grep -q 'install sudo' <<<"$out" || fail "no sudo: not told to install sudo: $out"
grep -q 'freeglut3-dev' <<<"$out" || fail "no sudo: the missing packages are not named: $out"
! grep -q 'command not found' <<<"$out" || fail "no sudo: tried it anyway: $out"
[ -z "$calls" ] || fail "no sudo: apt-get was called: $calls"
echo "not root, no sudo: told to run as root or install sudo, nothing tried"

run yes
[ "$status" -eq 0 ] || fail "with sudo: status $status: $out"
grep -q '^sudo apt-get install .*freeglut3-dev' <<<"$calls" || fail "with sudo: not installed through sudo: $calls"
echo "not root, with sudo: installed through sudo"
