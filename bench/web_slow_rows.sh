#!/usr/bin/env bash
# The web page's rows for its start on a slow network, 400 kbit/s and
# 400 ms (bench/web_slow_start.mjs): first frame and first paint of this
# build against the page before it fetched its script and WebAssembly side
# by side (built from the commit in SAUCERS_BENCH_SLOW_BASELINE), first
# visits alternating, SAUCERS_BENCH_SLOW_LOADS of each.
# Usage: bench/web_slow_rows.sh BUILD_DIR   prints markdown rows on stdout,
# progress on stderr.
set -euo pipefail
export LC_ALL=C
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: bench/web_slow_rows.sh BUILD_DIR}
loads=${SAUCERS_BENCH_SLOW_LOADS:-5}
# The last page that fetched its WebAssembly only once its script had come.
baseline=${SAUCERS_BENCH_SLOW_BASELINE:-f0619ff}
say() { echo "bench: $*" >&2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/saucers-slow-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

say "building the page, and the page of $baseline"
SAUCERS_WEB_BUILD=$build/web "$root/scripts/web" >/dev/null
theirs=$("$root/bench/web_baseline.sh" "$baseline" "$work/baseline")

say "the page's start at 400 kbit/s and 400 ms, $loads first visits of each, alternating"
read -r _ bf bf_min bf_max _ af af_min af_max _ bp bp_min bp_max _ ap ap_min ap_max _ _ _ stolen < <(
  "$root/tests/web/node" --no-warnings "$root/bench/web_slow_start.mjs" "$theirs" "$build/web/site" "$loads")
echo "| web page start at 400 kbit/s and 400 ms: first frame, $baseline / this build | $bf / $af |" \
  "ms, medians of $loads first visits each, alternating (min $bf_min / $af_min, max $bf_max / $af_max); the test server's own link; CPU steal $stolen cores |"
echo "| web page start at 400 kbit/s and 400 ms: first paint with content, $baseline / this build | $bp / $ap |" \
  "ms, medians (min $bp_min / $ap_min, max $bp_max / $ap_max); this build's first paint is the field saying that the game is loading |"
