#!/usr/bin/env bash
# Launch to the first swap: the game, the earlier build, a lit one-sphere
# GLUT window and a bare one that only clears, the same window for all, each
# launched SAUCERS_BENCH_STARTS times (15) in turn within each round so that
# a drift in the machine's load falls on all of them; medians.
# shellcheck source=bench/lib.sh
source "$(dirname "$0")/../lib.sh"
starts=${SAUCERS_BENCH_STARTS:-15}
before=$build/baseline
BENCH_AGAINST="$(cat "$before/commit"); the GLUT floors"
display_start "$BENCH_WORK"
# The floors open the window in the display mode the game picks here: no
# multisampling on a software renderer.
if glxinfo -B | grep -q 'Accelerated: no'; then mode=plain; else mode=multisample; fi
floor=$build/bench/saucers_bare_start
variants=(now before sphere bare)
declare -A programs=([now]="$game" [before]="$before/src/saucers" [sphere]="$floor $mode sphere" [bare]="$floor $mode clear")
for _ in $(seq "$starts"); do
  for variant in "${variants[@]}"; do
    # shellcheck disable=SC2206 # a floor's arguments are split on purpose
    bench_program=(${programs[$variant]})
    # A loaded machine's X server now and then refuses a connection: such a
    # launch is tried again, at most twice.
    for attempt in 1 2 3; do
      launched=$EPOCHREALTIME
      bench_launch "$BENCH_WORK/start.log"
      bench_first_swap "$BENCH_WORK/start.log" && break
      bench_stop
      [ "$attempt" -lt 3 ] || exit 1
    done
    bench_stop
    bench_start_ms "$BENCH_WORK/start.log" "$launched" >>"$BENCH_WORK/$variant"
    awk -v t0="$launched" '$1 == "#" { printf "%.1f\n", $4 / 1e6 - t0 * 1000; exit }' "$BENCH_WORK/start.log" \
      >>"$BENCH_WORK/$variant.loaded"
  done
done
range() { sort -g "$1" | awk '{ v[NR] = $1 } END { printf "min %s, max %s", v[1], v[NR] }'; }
declare -A median
for variant in "${variants[@]}"; do
  median[$variant]=$(bench_median <"$BENCH_WORK/$variant")
done
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
bench_figure "launch to first swap: the game" "${median[now]}" \
  "ms, median of $starts ($(range "$BENCH_WORK/now")); libraries loaded at $(bench_median <"$BENCH_WORK/now.loaded") ms; $(ratio "${median[now]}" "${median[sphere]}") × the lit one-sphere window, $(ratio "${median[now]}" "${median[bare]}") × the bare one"
bench_figure "launch to first swap: the earlier build" "${median[before]}" \
  "ms ($(range "$BENCH_WORK/before")); $(ratio "${median[before]}" "${median[sphere]}") × the lit one-sphere window, $(ratio "${median[before]}" "${median[bare]}") × the bare one"
bench_figure "launch to first swap: GLUT floors, a lit sphere / a cleared frame" "${median[sphere]} / ${median[bare]}" \
  "ms ($(range "$BENCH_WORK/sphere"); $(range "$BENCH_WORK/bare")); the game's window, display mode $mode"
bench_done
