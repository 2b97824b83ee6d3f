#!/usr/bin/env bash
# A driver whose connection drops is never a flake: dropped while it starts
# a session, it is started once more and the scenario plays; dropped under a
# step, the scenario fails at once with a line naming the step and the drop.
# WebKitWebDriver through a proxy that resets one connection
# (dropping_driver.mjs); puppeteer's engines speak over a pipe of their own.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/lib.sh"
engine=${SAUCERS_BROWSER:-chromium}
if [ "$engine" != webkit ]; then
  echo "SKIP: $engine's automation speaks to it over a pipe, not a driver's connection"
  exit 77
fi

dropping() {
  env SAUCERS_WEBKIT_DRIVER="$web_dir/dropping_driver.mjs" SAUCERS_DROP="$1" SAUCERS_DROP_MARK="$WORK/$1.dropped" \
    ${2:+SAUCERS_DROP_ALWAYS=1} "$web_dir/node" --no-warnings "$web_dir/play.mjs" "$SAUCERS_WEB_SITE" "$WORK" first-frame
}

status=0
dropping session >"$WORK/session.out" 2>&1 || status=$?
[ -f "$WORK/session.dropped" ] || fail "the session's request was never dropped: $(cat "$WORK/session.out")"
[ "$status" -eq 0 ] || fail "a session dropped once: status $status: $(cat "$WORK/session.out")"
grep -q "webkit: the driver dropped its connection while starting .*; starting it again" "$WORK/session.out" ||
  fail "no line saying the driver was started again: $(cat "$WORK/session.out")"
echo "dropped while starting: started again, and played ($(grep -m1 'first frame held' "$WORK/session.out"))"

status=0
dropping session always >"$WORK/always.out" 2>&1 || status=$?
[ "$status" -eq 1 ] && grep -q "FAIL in webkit: Error: webkit: launch: the driver dropped its connection 2 times" "$WORK/always.out" ||
  fail "a driver that always drops: status $status: $(cat "$WORK/always.out")"
echo "dropped at every start: $(grep -m1 'FAIL in webkit' "$WORK/always.out")"

status=0
SECONDS=0
dropping step >"$WORK/step.out" 2>&1 || status=$?
[ "$status" -eq 1 ] && grep -q "FAIL in webkit: Error: webkit: evaluate(.*): the driver dropped its connection" "$WORK/step.out" ||
  fail "a step's connection dropped: status $status: $(cat "$WORK/step.out")"
echo "dropped under a step, after $SECONDS s: $(grep -m1 'FAIL in webkit' "$WORK/step.out")"
