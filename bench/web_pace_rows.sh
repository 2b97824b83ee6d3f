#!/usr/bin/env bash
# The web page's pace rows of the benchmark table (bench/web_pace.mjs): in
# each browser engine at its own frame rate, frames/s, steps/s and script
# per frame; then in Chromium with the page's frames thinned to 30 and 20 Hz,
# steps/s of the page as it was before it kept real time (built from the
# commit in SAUCERS_BENCH_PACE_BASELINE) against today's, interleaved, two
# rounds each. CPU steal is printed beside each figure.
# Usage: bench/web_pace_rows.sh BUILD_DIR   prints markdown rows on stdout,
# progress on stderr; BUILD_DIR/web/site must hold the built page.
# SAUCERS_BENCH_WEB_SECONDS: seconds per measurement.
set -euo pipefail
export LC_ALL=C
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: bench/web_pace_rows.sh BUILD_DIR}
seconds=${SAUCERS_BENCH_WEB_SECONDS:-10}
# The last page that stepped at most once a frame.
baseline=${SAUCERS_BENCH_PACE_BASELINE:-f0619ff}
say() { echo "bench: $*" >&2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/saucers-pace-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
ours=$build/web/site
say "building the page of $baseline, which stepped at most once a frame"
theirs=$("$root/bench/web_baseline.sh" "$baseline" "$work/baseline")

measure() { "$root/tests/web/node" --no-warnings "$root/bench/web_pace.mjs" "$@"; }
field() { awk -v k="$1" '{ for (i = 1; i < NF; ++i) if ($i == k) print $(i + 1) }' <<<"$2"; }
mean() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", (a + b) / 2 }'; }
row() { echo "| $1 | $2 | $3 |"; }

declare -A names=([chromium]=Chromium [firefox]="Firefox ESR" [webkit]=WebKitGTK)
for engine in chromium firefox webkit; do
  say "web pace, ${names[$engine]} at its own frame rate"
  line=$(measure "$engine" "$ours" "$seconds")
  row "web page in ${names[$engine]} at its own frame rate: frames/s, steps/s" \
    "$(field fps "$line"), $(field steps "$line")" \
    "script per frame $(field script_ms "$line") ms (median); CPU steal $(field steal "$line") cores"
done

declare -A result
for thin in 2 3; do
  for round in 1 2; do
    for page in theirs ours; do
      site=$ours
      [ "$page" = theirs ] && site=$theirs
      say "web pace, Chromium at $((60 / thin)) Hz, $page, round $round"
      result[$page/$thin/$round]=$(measure chromium "$site" "$seconds" "$thin")
    done
  done
  mean_of() { mean "$(field "$1" "${result[$2/$thin/1]}")" "$(field "$1" "${result[$2/$thin/2]}")"; }
  steals() { echo "$(field steal "${result[$1/$thin/1]}"), $(field steal "${result[$1/$thin/2]}")"; }
  row "web steps/s in Chromium thinned to $((60 / thin)) Hz: before ($baseline) / now" \
    "$(mean_of steps theirs) / $(mean_of steps ours)" \
    "frames/s $(mean_of fps theirs) / $(mean_of fps ours); mean of 2 interleaved rounds; CPU steal $(steals theirs) / $(steals ours) cores"
done
