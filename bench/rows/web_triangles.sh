#!/usr/bin/env bash
# The page before and now (the earlier build's commit, bench/build_baseline.sh)
# at each engine's own rate, and in Chromium on two cores: frames/s and
# script per frame (bench/web_pace.mjs), two interleaved rounds; with a test
# page of as many triangles beside them in WebKitGTK (bench/triangle_page):
# its own default, and the game's first frame's triangles and draws, lit as
# the game. SAUCERS_BENCH_WEB_SECONDS (10) per measurement.
# shellcheck source=bench/lib.sh
source "$(dirname "$0")/../lib.sh"
seconds=${SAUCERS_BENCH_WEB_SECONDS:-10}
baseline=$(cat "$build/baseline/commit")
BENCH_AGAINST=$baseline
ours=$build/web/site
theirs=$("$bench_root/bench/web_baseline.sh" "$baseline" "$build/web-$baseline")
# The game's first frame, for the test page to match.
display_start "$BENCH_WORK"
SAUCERS_DRAW_LOG="$BENCH_WORK/draws" LD_PRELOAD="$counter" "$build/bench/saucers_frame_picture" \
  "$BENCH_WORK/start.ppm" "$BENCH_WORK/shots.ppm" "$BENCH_WORK/later.ppm"
read -r _ start_draws _ start_triangles < <(head -n1 "$BENCH_WORK/draws")
# The browsers start their own displays where they need one.
display_stop
unset DISPLAY
pace() { "$bench_root/tests/web/node" --no-warnings "$bench_root/bench/web_pace.mjs" "$@"; }
field() { awk -v k="$1" '{ for (i = 1; i < NF; ++i) if ($i == k) print $(i + 1) }' <<<"$2"; }
declare -A names=([chromium]=Chromium [firefox]="Firefox ESR" [webkit]=WebKitGTK [chromium-two]="Chromium on two cores")
declare -A line
for round in 1 2; do
  for engine in chromium firefox webkit chromium-two; do
    for page in before now test same; do
      { [ "$page" = test ] || [ "$page" = same ]; } && [ "$engine" != webkit ] && continue
      site=$ours
      [ "$page" = before ] && site=$theirs
      [ "$page" = test ] && site=$bench_root/bench/triangle_page
      [ "$page" = same ] && site="$bench_root/bench/triangle_page?triangles=$start_triangles&draws=$start_draws&lights=2"
      say "page $page in ${names[$engine]}, round $round"
      if [ "$engine" = chromium-two ]; then
        line[$engine/$page/$round]=$(pace chromium "$site" "$seconds" 1 two-cores)
      else
        line[$engine/$page/$round]=$(pace "$engine" "$site" "$seconds")
      fi
    done
  done
done
mean_of() {
  awk -v a="$(field "$1" "${line[$2/$3/1]}")" -v b="$(field "$1" "${line[$2/$3/2]}")" 'BEGIN { printf "%.2f", (a + b) / 2 }'
}
steals() { echo "$(field steal "${line[$1/$2/1]}"), $(field steal "${line[$1/$2/2]}")"; }
for engine in chromium firefox webkit chromium-two; do
  bench_figure "page in ${names[$engine]} at its own rate: frames/s, before / now" \
    "$(mean_of fps "$engine" before) / $(mean_of fps "$engine" now)" \
    "script per frame $(mean_of script_ms "$engine" before) / $(mean_of script_ms "$engine" now) ms (medians); means of 2 interleaved rounds; CPU steal $(steals "$engine" before) / $(steals "$engine" now) cores"
done
bench_figure "test page in WebKitGTK: its own triangles / the game's first frame's, lit as the game" \
  "$(mean_of fps webkit test) / $(mean_of fps webkit same)" \
  "frames/s; script per frame $(mean_of script_ms webkit test) / $(mean_of script_ms webkit same) ms; the game's: $start_triangles triangles in $start_draws draws"
bench_done
