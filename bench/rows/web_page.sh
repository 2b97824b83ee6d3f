#!/usr/bin/env bash
# The page on one fixed frame with 51 shots in view (bench/web_page.mjs) in
# headless Chromium with SwiftShader, our renderer against the page on
# Emscripten's fixed-function emulation (SAUCERS_BENCH_WEB_BASELINE, built
# from its commit): frames/s at the display's 60 Hz, on two cores and with
# no frame limit, script per frame, WebGL calls and uploads per frame, and
# the pages' weight. Each variant twice, interleaved; the means. CPU steal
# (other virtual machines taking our cores) beside each.
# SAUCERS_BENCH_WEB_SECONDS (10) per measurement.
# shellcheck source=bench/lib.sh
source "$(dirname "$0")/../lib.sh"
seconds=${SAUCERS_BENCH_WEB_SECONDS:-10}
# The last page drawn through the emulation.
baseline=${SAUCERS_BENCH_WEB_BASELINE:-18c8a52}
BENCH_AGAINST="the emulation's page ($baseline)"
ours=$build/web/site
theirs=$("$bench_root/bench/web_baseline.sh" "$baseline" "$build/web-$baseline")
measure() { "$bench_root/tests/web/node" --no-warnings "$bench_root/bench/web_page.mjs" "$@"; }
# field NAME LINE: the value after NAME in a web_page.mjs line.
field() { awk -v k="$1" '{ for (i = 1; i < NF; ++i) if ($i == k) print $(i + 1) }' <<<"$2"; }
declare -A result
for variant in "" two-cores uncapped; do
  for round in 1 2; do
    for page in ours theirs; do
      site=$ours
      [ "$page" = theirs ] && site=$theirs
      say "web page, $page, ${variant:-whole machine}, round $round"
      result[$page/$variant/$round]=$(measure "$site" "$seconds" $variant)
    done
  done
done
mean_of() {
  awk -v a="$(field "$1" "${result[$2/$3/1]}")" -v b="$(field "$1" "${result[$2/$3/2]}")" 'BEGIN { printf "%.2f", (a + b) / 2 }'
}
steals() { echo "$(field steal "${result[$1/$2/1]}"), $(field steal "${result[$1/$2/2]}")"; }
for variant in "" two-cores uncapped; do
  case $variant in
    "") label="whole machine, the display's 60 Hz" ;;
    two-cores) label="two cores (taskset -c 0,1), 60 Hz" ;;
    uncapped) label="whole machine, no frame limit" ;;
  esac
  bench_figure "page frames/s, $label: ours / the emulation" \
    "$(mean_of fps ours "$variant") / $(mean_of fps theirs "$variant")" \
    "fixed frame, 51 shots in view; script per frame $(mean_of script_ms ours "$variant") / $(mean_of script_ms theirs "$variant") ms (medians); CPU steal $(steals ours "$variant") / $(steals theirs "$variant") cores"
done
bench_figure "Chromium's GPU process CPU time per frame, ours / the emulation" \
  "$(mean_of gpu_cpu_ms ours "") / $(mean_of gpu_cpu_ms theirs "")" \
  "ms at 60 Hz, all its threads (SwiftShader waits for work by spinning, so this is more than the work)"
uploads() { echo "$(field uploads "${result[$1//1]}") uploads, $(field upload_bytes "${result[$1//1]}") bytes"; }
bench_figure "WebGL calls per frame, ours / the emulation" \
  "$(field calls "${result[ours//1]}") / $(field calls "${result[theirs//1]}")" \
  "over 60 frames of the fixed frame; uploads after the first frame $(uploads ours) / $(uploads theirs)"
weight() { cat "$1/index.js" "$1/index.wasm" | wc -c; }
bench_figure "page weight, index.js + index.wasm, ours / the emulation" "$(weight "$ours") / $(weight "$theirs")" \
  "bytes; ours: index.js $(wc -c <"$ours/index.js"), index.wasm $(wc -c <"$ours/index.wasm")"
bench_done
