#!/usr/bin/env bash
# The page's pace (bench/web_pace.mjs): in each browser engine at its own
# frame rate, frames/s, steps/s and script per frame; then in Chromium with
# the page's frames thinned to 30 and 20 Hz, steps/s of the page as it was
# before it kept real time (SAUCERS_BENCH_PACE_BASELINE, built from its
# commit) against today's, interleaved, two rounds each. CPU steal beside
# each. SAUCERS_BENCH_WEB_SECONDS (10) per measurement.
# shellcheck source=bench/lib.sh
source "$(dirname "$0")/../lib.sh"
seconds=${SAUCERS_BENCH_WEB_SECONDS:-10}
# The last page that stepped at most once a frame.
baseline=${SAUCERS_BENCH_PACE_BASELINE:-f0619ff}
BENCH_AGAINST="the page of $baseline (thinned rows)"
ours=$build/web/site
theirs=$("$bench_root/bench/web_baseline.sh" "$baseline" "$build/web-$baseline")
measure() { "$bench_root/tests/web/node" --no-warnings "$bench_root/bench/web_pace.mjs" "$@"; }
field() { awk -v k="$1" '{ for (i = 1; i < NF; ++i) if ($i == k) print $(i + 1) }' <<<"$2"; }
declare -A names=([chromium]=Chromium [firefox]="Firefox ESR" [webkit]=WebKitGTK)
for engine in chromium firefox webkit; do
  say "web pace, ${names[$engine]} at its own frame rate"
  line=$(measure "$engine" "$ours" "$seconds")
  bench_figure "page in ${names[$engine]} at its own frame rate: frames/s, steps/s" \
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
  mean_of() {
    awk -v a="$(field "$1" "${result[$2/$thin/1]}")" -v b="$(field "$1" "${result[$2/$thin/2]}")" 'BEGIN { printf "%.1f", (a + b) / 2 }'
  }
  bench_figure "page steps/s in Chromium thinned to $((60 / thin)) Hz: before / now" \
    "$(mean_of steps theirs) / $(mean_of steps ours)" \
    "frames/s $(mean_of fps theirs) / $(mean_of fps ours); means of 2 interleaved rounds"
done
bench_done
