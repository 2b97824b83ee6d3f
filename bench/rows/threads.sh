#!/usr/bin/env bash
# Mesa's rasterizer threads: 2, 4, 8, one a CPU and the game's own choice,
# CPU at the default pace and unpaced frames/s on the whole machine and on
# two cores, every shot in view, SAUCERS_BENCH_PACE_ROUNDS interleaved rounds
# (3) of SAUCERS_BENCH_PACE_SECONDS (8).
# shellcheck source=bench/lib.sh
source "$(dirname "$0")/../lib.sh"
seconds=${SAUCERS_BENCH_PACE_SECONDS:-8}
rounds=${SAUCERS_BENCH_PACE_ROUNDS:-3}
display_start "$BENCH_WORK"
bench_compare "$seconds" "$rounds" "2 $game LP_NUM_THREADS=2" "4 $game LP_NUM_THREADS=4" "8 $game LP_NUM_THREADS=8" \
  "own $game LP_NUM_THREADS=$(nproc)" "choice $game" >"$BENCH_WORK/threads"
get() { awk -v l="$1" -v m="$2" -v p="$3" -v c="$4" '$1 == l && $2 == m && $3 == p { print $c }' "$BENCH_WORK/threads"; }
for threads in 2 4 8 own choice; do
  label="LP_NUM_THREADS=$threads"
  [ "$threads" = own ] && label="LP_NUM_THREADS=$(nproc) (one a CPU, llvmpipe's own)"
  [ "$threads" = choice ] && label="LP_NUM_THREADS unset (the game's choice)"
  bench_figure "rasterizer threads, $label: CPU at the default pace, whole / two cores" \
    "$(get "$threads" whole default 5) / $(get "$threads" two default 5)" \
    "cores; unpaced $(get "$threads" whole unpaced 4) / $(get "$threads" two unpaced 4) frames/s; medians of $rounds interleaved rounds"
done
bench_done
