#!/usr/bin/env bash
# scripts/install-deps while another apt-get holds the package lock, with
# stand-ins for apt-get, dpkg-query and sudo: it waits, saying so, and goes
# on once the lock is free; any other failure ends it at once; a lock never
# freed ends it after the wait it allows.
set -euo pipefail
root=${1:?usage: install_deps_lock.sh SOURCE_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"

# Every package is missing.
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg-query"
printf '#!/bin/sh\nexec "$@"\n' >"$work/bin/sudo"
# Fails as apt-get does on a held lock for the first $LOCKED calls, or
# with another error when $BROKEN is set; logs each call.
cat >"$work/bin/apt-get" <<'STUB'
#!/bin/sh
echo "$*" >>"$CALLS"
calls=$(wc -l <"$CALLS")
if [ -n "${BROKEN:-}" ]; then
  echo "E: Unable to locate package $BROKEN" >&2
  exit 100
fi
if [ "$calls" -le "$LOCKED" ]; then
  echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)" >&2
  echo "E: Unable to acquire the dpkg frontend lock (/var/lib/dpkg/lock-frontend), is another process using it?" >&2
  exit 100
fi
exit 0
STUB
chmod +x "$work/bin/"*

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# run LOCKED BROKEN WAIT: sets status, out (both streams) and calls.
run() {
  : >"$work/calls"
  status=0
  out=$(PATH="$work/bin:$PATH" CALLS="$work/calls" LOCKED=$1 BROKEN=$2 SAUCERS_APT_LOCK_WAIT=$3 \
    "$root/scripts/install-deps" build 2>&1) || status=$?
  # apt-get -s only reckons what an install would add: it takes no lock.
  calls=$(grep -vc '^install -s' "$work/calls" || true)
}

run 2 "" 60
[ "$status" -eq 0 ] || fail "lock freed after two tries: status $status"
grep -q 'waiting for it' <<<"$out" || fail "lock held: nothing said about waiting:
$out"
grep -q 'held by process 4242' <<<"$out" || fail "lock held: the holder is not named:
$out"
[ "$(grep -c 'waiting for it' <<<"$out")" -eq 1 ] || fail "the wait is told more than once"
grep -q 'free now' <<<"$out" || fail "lock freed: not said"
[ "$calls" -eq 4 ] || fail "lock freed after two tries: $calls calls of apt-get, not 4 (update three times, install)"
grep -q '^install .*cmake' "$work/calls" || fail "the packages were never installed: $(cat "$work/calls")"
echo "held, then freed: waited, said so, installed"

run 0 foo 60
[ "$status" -ne 0 ] || fail "apt-get failed otherwise: status 0"
grep -q 'Unable to locate package foo' <<<"$out" || fail "apt-get's own error not shown:
$out"
! grep -q 'waiting' <<<"$out" || fail "waited on an error that is not the lock"
[ "$calls" -eq 1 ] || fail "another error: apt-get called $calls times"
echo "another error: shown, at once"

run 1000 "" 5
[ "$status" -ne 0 ] || fail "a lock never freed: status 0"
grep -q 'gave up' <<<"$out" || fail "a lock never freed: no word of giving up:
$out"
echo "never freed: gave up after the wait allowed"
