#!/usr/bin/env bash
# A browser step that hangs fails, at its own limit, with a line naming the
# step and the engine, and nothing the scenario started is left running:
# neither when it fails so nor when the test's own process is killed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/lib.sh"
engine=${SAUCERS_BROWSER:-chromium}

# Every process a scenario starts inherits this mark.
mark=SAUCERS_STEP_LIMIT_MARK=$$-$RANDOM
marked() { grep -lzx "$mark" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3; }
none_marked() { [ -z "$(marked)" ]; }
stuck=(env "$mark" SAUCERS_STEP_SECONDS=15 "$web_dir/node" --no-warnings "$web_dir/stuck.mjs" "$SAUCERS_WEB_SITE")

status=0
"${stuck[@]}" >"$WORK/out" 2>&1 || status=$?
[ "$status" -eq 1 ] || fail "the stuck scenario ended with status $status: $(cat "$WORK/out")"
grep -qF "FAIL in $engine: Error: $engine: evaluate(\"new Promise(() => {})\") did not finish within 15 s" "$WORK/out" ||
  fail "no line naming the stuck step: $(cat "$WORK/out")"
echo "the stuck step failed after 15 s: $(grep -m1 'did not finish' "$WORK/out")"
for _ in $(seq 50); do none_marked && break; sleep 0.2; done
none_marked || fail "left running after the failure: $(marked | xargs ps -o pid=,args= -p | cut -c1-100)"
echo "nothing left running after the failure"

# Killed outright, as a test killed at its limit: the reaper ends the rest.
# env, the wrapper and Node are one process: exec all the way.
"${stuck[@]}" >"$WORK/killed.out" 2>&1 &
node_pid=$!
wait_for grep -q '^ready$' "$WORK/killed.out" || fail "the game never drew: $(cat "$WORK/killed.out")"
[ -n "$(marked)" ] || fail "no browser process carries the mark"
kill -KILL "$node_pid"
wait "$node_pid" 2>/dev/null || true
for _ in $(seq 50); do none_marked && break; sleep 0.2; done
none_marked || fail "left running after the kill: $(marked | xargs ps -o pid=,args= -p | cut -c1-100)"
echo "nothing left running 10 s after the scenario was killed"
