#!/usr/bin/env bash
# The web page's rows of the benchmark table, our renderer against the page
# on Emscripten's fixed-function emulation (built from the commit in
# SAUCERS_BENCH_WEB_BASELINE), measured in the same run in headless Chromium
# with SwiftShader on one fixed frame (bench/web_page.mjs): script per frame,
# frames/s at the display's 60 Hz, unlimited, and on two cores, WebGL calls
# and uploads per frame, and the pages' weight. Each variant runs twice,
# interleaved, and the figures are the means. CPU steal (other virtual
# machines taking our cores) is printed beside each.
# Usage: bench/web_rows.sh BUILD_DIR   prints markdown rows on stdout,
# progress on stderr. SAUCERS_BENCH_WEB_SECONDS: seconds per measurement.
set -euo pipefail
export LC_ALL=C
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: bench/web_rows.sh BUILD_DIR}
seconds=${SAUCERS_BENCH_WEB_SECONDS:-10}
# The last page drawn through the emulation.
baseline=${SAUCERS_BENCH_WEB_BASELINE:-18c8a52}
say() { echo "bench: $*" >&2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/saucers-web-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

say "building the page, and the emulation's page of $baseline"
SAUCERS_WEB_BUILD=$build/web "$root/scripts/web" >/dev/null
ours=$build/web/site
theirs=$("$root/bench/web_baseline.sh" "$baseline" "$work/baseline")

measure() {
  "$root/tests/web/node" --no-warnings "$root/bench/web_page.mjs" "$@"
}
# field NAME LINE: the value after NAME in a web_page.mjs line.
field() { awk -v k="$1" '{ for (i = 1; i < NF; ++i) if ($i == k) print $(i + 1) }' <<<"$2"; }
mean() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (a + b) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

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

# mean_of NAME PAGE VARIANT: the mean of the two rounds.
mean_of() { mean "$(field "$1" "${result[$2/$3/1]}")" "$(field "$1" "${result[$2/$3/2]}")"; }
steals() { echo "steal $(field steal "${result[$1/$2/1]}") and $(field steal "${result[$1/$2/2]}") cores"; }

row() { echo "| $1 | $2 | $3 |"; }
for variant in "" two-cores uncapped; do
  case $variant in
    "") label="whole machine, the display's 60 Hz" ;;
    two-cores) label="two cores (taskset -c 0,1), 60 Hz" ;;
    uncapped) label="whole machine, no frame limit" ;;
  esac
  a=$(mean_of fps ours "$variant")
  b=$(mean_of fps theirs "$variant")
  row "web frames/s, $label: our renderer / the emulation ($baseline)" "$a / $b" \
    "ratio $(ratio "$a" "$b"); fixed frame, 51 shots; ours: $(steals ours "$variant"), the emulation: $(steals theirs "$variant")"
done
row "web script per frame, ours / the emulation" "$(mean_of script_ms ours "") / $(mean_of script_ms theirs "")" \
  "ms, median of the animation-frame callbacks (means $(mean_of script_mean_ms ours "") / $(mean_of script_mean_ms theirs ""))"
row "web script per frame on two cores, ours / the emulation" \
  "$(mean_of script_ms ours two-cores) / $(mean_of script_ms theirs two-cores)" "ms, median"
row "Chromium's GPU process CPU time per frame, ours / the emulation" \
  "$(mean_of gpu_cpu_ms ours "") / $(mean_of gpu_cpu_ms theirs "")" \
  "ms at 60 Hz, all its threads (SwiftShader's wait for work by spinning, so this is more than the work)"
row "WebGL calls per frame, ours / the emulation" "$(field calls "${result[ours//1]}") / $(field calls "${result[theirs//1]}")" \
  "counted over 60 frames of the fixed frame"
uploads() { echo "$(field uploads "${result[$1//1]}") uploads, $(field upload_bytes "${result[$1//1]}") bytes"; }
row "vertex and index uploads after the first frame, ours / the emulation" "$(uploads ours) / $(uploads theirs)" "in 60 frames"
weight() { cat "$1/index.js" "$1/index.wasm" | wc -c; }
row "page weight, index.js + index.wasm, ours / the emulation" "$(weight "$ours") / $(weight "$theirs")" \
  "bytes; ours: index.js $(wc -c <"$ours/index.js"), index.wasm $(wc -c <"$ours/index.wasm")"
