#!/usr/bin/env bash
# The keys test again, with JACK's machine-wide lock in /dev/shm held by a
# process that was killed holding it (as a browser killed at the wrong
# moment leaves it): every later JACK client waits on it for ever, and
# WebKitGTK's audio, which starts at the page's first key, looks for a JACK
# sink among the rest. The keys must play all the same. In a private
# /dev/shm, which takes root (a mount namespace); skipped otherwise.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${SAUCERS_PRIVATE_SHM:-}" ]; then
  if [ "$(id -u)" -ne 0 ] || ! unshare -m true 2>/dev/null; then
    echo "SKIP: a private /dev/shm needs root and a mount namespace of its own (unshare -m; not inside a chroot)"
    exit 77
  fi
  exec env SAUCERS_PRIVATE_SHM=1 unshare -m bash "$0" "$@"
fi
mount -t tmpfs -o mode=1777 tmpfs /dev/shm

open_client='import ctypes; jack = ctypes.CDLL("libjack.so.0"); jack.jack_client_open(b"saucers-test", 1, None)'
# A client that makes JACK's database, then one stopped where it holds the
# database's lock, and killed there.
timeout 10 /usr/bin/python3 -c "$open_client" >/dev/null 2>&1 || true
gdb -q -batch -ex 'set breakpoint pending on' -ex 'break __db_pthread_mutex_unlock' -ex run -ex kill \
  --args "$(readlink -f /usr/bin/python3)" -c "$open_client" >/dev/null 2>&1
status=0
timeout 10 /usr/bin/python3 -c "$open_client" >/dev/null 2>&1 || status=$?
[ "$status" -eq 124 ] || { echo "FAIL: JACK's lock is not held (a new client ended with $status)" >&2; exit 1; }
echo "JACK's lock is held: a new client waits on it"

exec bash "$here/keys.sh"
