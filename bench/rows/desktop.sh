#!/usr/bin/env bash
# The game against the earlier build (bench/build_baseline.sh): CPU at the
# default pace and unpaced frames/s, on the whole machine and on two cores,
# with every shot in view, and after one volley once its shots have left the
# view; SAUCERS_BENCH_PACE_ROUNDS interleaved rounds (3) of
# SAUCERS_BENCH_PACE_SECONDS (8).
# shellcheck source=bench/lib.sh
source "$(dirname "$0")/../lib.sh"
before=$build/baseline
BENCH_AGAINST=$(cat "$before/commit")
seconds=${SAUCERS_BENCH_PACE_SECONDS:-8}
rounds=${SAUCERS_BENCH_PACE_ROUNDS:-3}
display_start "$BENCH_WORK"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
for bench_shots in in-view gone; do
  bench_compare "$seconds" "$rounds" "before $before/src/saucers" "now $game" >"$BENCH_WORK/desktop"
  get() { awk -v l="$1" -v m="$2" -v p="$3" -v c="$4" '$1 == l && $2 == m && $3 == p { print $c }' "$BENCH_WORK/desktop"; }
  shots="shots in view"
  [ "$bench_shots" = gone ] && shots="the shots gone from view"
  for machine in whole two; do
    where="whole machine"
    [ "$machine" = two ] && where="two cores (taskset -c 0,1)"
    bench_figure "CPU at the default pace, $where, $shots: before / now" \
      "$(get before "$machine" default 5) / $(get now "$machine" default 5)" \
      "cores, medians of $rounds interleaved rounds of $seconds s; $(get before "$machine" default 6) / $(get now "$machine" default 6) triangles a frame"
    a=$(get before "$machine" unpaced 4)
    b=$(get now "$machine" unpaced 4)
    bench_figure "unpaced, $where, $shots: before / now" "$a / $b" \
      "frames/s, medians of $rounds; ratio $(ratio "$b" "$a"); CPU $(get before "$machine" unpaced 5) / $(get now "$machine" unpaced 5) cores"
  done
done
bench_done
