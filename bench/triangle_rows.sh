#!/usr/bin/env bash
# The rows of the benchmark table that compare this build's triangles with
# those of an earlier one (the commit in SAUCERS_BENCH_TRIANGLES_BASELINE),
# built from its tree with today's picture harness, in one run: triangles
# and draws of the frame with 51 shots (counted by a GL shim), pixels that
# differ in the first frame and in that one, the desktop's CPU at the default
# pace and unpaced frames/s on the whole machine and on two cores, Mesa's
# rasterizer threads (2, 4, 8, one a CPU, and the game's own choice), and the
# page's frames/s and script per frame in each engine and in Chromium on two
# cores, with a test page of as many triangles beside it in WebKitGTK.
# Usage: bench/triangle_rows.sh BUILD_DIR   prints markdown rows on stdout,
# progress on stderr; BUILD_DIR is the bench build (scripts/bench's), whose
# web/site holds the built page. SAUCERS_BENCH_PACE_SECONDS and
# SAUCERS_BENCH_PACE_ROUNDS: each desktop measurement's length and rounds;
# SAUCERS_BENCH_WEB_SECONDS: each page measurement's; SAUCERS_BENCH_PICTURES:
# a folder to keep the pictures and their differences in.
set -euo pipefail
export LC_ALL=C
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: bench/triangle_rows.sh BUILD_DIR}
# The last build whose cylinders had a band per stack.
baseline=${SAUCERS_BENCH_TRIANGLES_BASELINE:-96d1843}
pace_seconds=${SAUCERS_BENCH_PACE_SECONDS:-8}
pace_rounds=${SAUCERS_BENCH_PACE_ROUNDS:-3}
web_seconds=${SAUCERS_BENCH_WEB_SECONDS:-10}
say() { echo "bench: $*" >&2; }
row() { echo "| $1 | $2 | $3 |"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }

work=$(mktemp -d "${TMPDIR:-/tmp}/saucers-triangles.XXXXXX")
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
  export DISPLAY=":$(head -n1 "$work/display")"
fi

say "building $baseline with today's picture harness"
before_src=$build/before-$baseline-src
before=$build/before-$baseline
mkdir -p "$before_src"
git -C "$root" archive "$baseline" | tar -x -C "$before_src"
cp "$root/bench/frame_picture.cpp" "$root/bench/draw_count.cpp" "$before_src/bench/"
if ! grep -q saucers_frame_picture "$before_src/bench/CMakeLists.txt"; then
  cat >>"$before_src/bench/CMakeLists.txt" <<'EOF'
add_executable(saucers_frame_picture frame_picture.cpp)
target_link_libraries(saucers_frame_picture PRIVATE saucers_rules saucers_cues saucers_support)
add_library(saucers_draw_count MODULE draw_count.cpp)
target_link_libraries(saucers_draw_count PRIVATE ${CMAKE_DL_LIBS})
EOF
fi
cmake -S "$before_src" -B "$before" -DCMAKE_BUILD_TYPE=Release -DSAUCERS_BUILD_BENCH=ON -DSAUCERS_BUILD_TESTS=OFF >/dev/null
cmake --build "$before" -j"$(nproc)" --target saucers saucers_frame_picture saucers_draw_count >/dev/null

# Pictures and the triangles of their frames, by each build's harness.
for which in before now; do
  dir=$build
  [ "$which" = before ] && dir=$before
  SAUCERS_DRAW_LOG="$work/draws-$which" LD_PRELOAD="$build/bench/libsaucers_draw_count.so" \
    "$dir/bench/saucers_frame_picture" "$work/start-$which.ppm" "$work/shots-$which.ppm"
done
# The log's lines: the first frame, then the frame with 51 shots.
frame_count() { sed -n "$2p" "$work/draws-$1" | awk -v k="$3" '{ for (i = 1; i < NF; ++i) if ($i == k) print $(i + 1) }'; }
row "triangles in the frame with 51 shots: before ($baseline) / now" \
  "$(frame_count before 2 triangles) / $(frame_count now 2 triangles)" \
  "harness frame, counted by a GL shim; in $(frame_count before 2 draws) / $(frame_count now 2 draws) draws; the first frame $(frame_count before 1 triangles) / $(frame_count now 1 triangles)"
picture=$build/bench/saucers_frame_picture
keep=${SAUCERS_BENCH_PICTURES:-}
[ -n "$keep" ] && mkdir -p "$keep"
for frame in start shots; do
  differences=
  [ -n "$keep" ] && differences=$keep/$frame-differences.ppm && cp "$work/$frame-before.ppm" "$work/$frame-now.ppm" "$keep/"
  read -r _ differ _ lit _ largest < <("$picture" --compare "$work/$frame-before.ppm" "$work/$frame-now.ppm" $differences)
  label="the first frame"
  [ "$frame" = shots ] && label="the frame with 51 shots"
  row "pixels that differ, before / now, $label" "$differ" "of $lit lit, 1280x640; largest channel difference $largest"
done

say "the desktop before and now, $pace_rounds rounds of $pace_seconds s"
"$root/bench/pace_compare.sh" "$pace_seconds" "$pace_rounds" "before $before/src/saucers" \
  "now $build/src/saucers" >"$work/desktop"
get() { awk -v l="$1" -v m="$2" -v p="$3" -v c="$4" '$1 == l && $2 == m && $3 == p { print $c }' "$5"; }
for machine in whole two; do
  where="whole machine"
  [ "$machine" = two ] && where="two cores (taskset -c 0,1)"
  a=$(get before "$machine" default 5 "$work/desktop")
  b=$(get now "$machine" default 5 "$work/desktop")
  row "CPU at the default pace, $where: before / now" "$a / $b" "cores, median of $pace_rounds interleaved rounds"
  a=$(get before "$machine" unpaced 4 "$work/desktop")
  b=$(get now "$machine" unpaced 4 "$work/desktop")
  row "unpaced, $where: before / now" "$a / $b" "frames/s, median of $pace_rounds; ratio $(ratio "$b" "$a")"
done

say "Mesa's rasterizer threads, $pace_rounds rounds of $pace_seconds s"
game=$build/src/saucers
"$root/bench/pace_compare.sh" "$pace_seconds" "$pace_rounds" "2 $game LP_NUM_THREADS=2" "4 $game LP_NUM_THREADS=4" \
  "8 $game LP_NUM_THREADS=8" "own $game LP_NUM_THREADS=$(nproc)" "choice $game" >"$work/threads"
for threads in 2 4 8 own choice; do
  label="LP_NUM_THREADS=$threads"
  [ "$threads" = own ] && label="LP_NUM_THREADS=$(nproc) (one a CPU, llvmpipe's own)"
  [ "$threads" = choice ] && label="LP_NUM_THREADS unset (the game's choice)"
  t() { get "$threads" "$1" "$2" "$3" "$work/threads"; }
  row "rasterizer threads, $label: CPU at the default pace, whole / two cores" "$(t whole default 5) / $(t two default 5)" \
    "cores; unpaced $(t whole unpaced 4) / $(t two unpaced 4) frames/s; medians of $pace_rounds interleaved rounds"
done

say "the page before and now"
theirs=$("$root/bench/web_baseline.sh" "$baseline" "$work/web-before")
ours=$build/web/site
pace() { node --no-warnings "$root/bench/web_pace.mjs" "$@"; }
field() { awk -v k="$1" '{ for (i = 1; i < NF; ++i) if ($i == k) print $(i + 1) }' <<<"$2"; }
declare -A names=([chromium]=Chromium [firefox]="Firefox ESR" [webkit]=WebKitGTK [chromium-two]="Chromium on two cores")
declare -A line
# The page's own frame at the start of a game, for the test page to match.
start_triangles=$(frame_count now 1 triangles)
start_draws=$(frame_count now 1 draws)
for round in 1 2; do
  for engine in chromium firefox webkit chromium-two; do
    for page in before now test same; do
      [ "$page" = test ] || [ "$page" = same ] && [ "$engine" != webkit ] && continue
      site=$ours
      [ "$page" = before ] && site=$theirs
      [ "$page" = test ] && site=$root/bench/triangle_page
      [ "$page" = same ] && site="$root/bench/triangle_page?triangles=$start_triangles&draws=$start_draws&lights=2"
      say "page $page in ${names[$engine]}, round $round"
      if [ "$engine" = chromium-two ]; then
        line[$engine/$page/$round]=$(pace chromium "$site" "$web_seconds" 1 two-cores)
      else
        line[$engine/$page/$round]=$(pace "$engine" "$site" "$web_seconds")
      fi
    done
  done
done
mean_of() {
  awk -v a="$(field "$1" "${line[$2/$3/1]}")" -v b="$(field "$1" "${line[$2/$3/2]}")" 'BEGIN { printf "%.2f", (a + b) / 2 }'
}
steals() { echo "$(field steal "${line[$1/$2/1]}"), $(field steal "${line[$1/$2/2]}")"; }
for engine in chromium firefox webkit chromium-two; do
  row "page in ${names[$engine]} at its own rate: frames/s, before / now" \
    "$(mean_of fps "$engine" before) / $(mean_of fps "$engine" now)" \
    "script per frame $(mean_of script_ms "$engine" before) / $(mean_of script_ms "$engine" now) ms (medians); mean of 2 interleaved rounds; CPU steal $(steals "$engine" before) / $(steals "$engine" now) cores"
done
row "test page in WebKitGTK: as many triangles in as many draws, nothing else" "$(mean_of fps webkit test)" \
  "frames/s; script per frame $(mean_of script_ms webkit test) ms; same rounds; bench/triangle_page"
row "test page in WebKitGTK: the page's own triangles and draws at a game's start, lit as the game" \
  "$(mean_of fps webkit same)" \
  "frames/s; script per frame $(mean_of script_ms webkit same) ms; $start_triangles triangles in $start_draws draws; same rounds"
