#!/usr/bin/env bash
# A game step and a frame's submission against the recording stand-in, the
# full fleet and with 51 shots: medians of five repetitions.
# shellcheck source=bench/lib.sh
source "$(dirname "$0")/../lib.sh"
"$build/bench/saucers_step_bench" --benchmark_format=csv --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true --benchmark_min_time=0.3 2>/dev/null >"$BENCH_WORK/steps.csv"
# name, CPU time in ns, stand-in calls per iteration; columns found by header.
median() {
  awk -F, -v n="\"$1_median\"" 'NR == 1 { for (i = 1; i <= NF; ++i) { gsub(/"/, "", $i); col[$i] = i } }
    $1 == n { printf "%.0f %.0f\n", $col["cpu_time"], $col["calls_per_run"] }' "$BENCH_WORK/steps.csv"
}
read -r idle_fleet _ < <(median idleStep/fleet)
read -r idle_shots _ < <(median idleStep/fleet_and_shots)
read -r display_fleet calls_fleet < <(median displayFrame/fleet)
read -r display_shots calls_shots < <(median displayFrame/fleet_and_shots)
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
bench_figure "idle step, full fleet / with 51 shots (stand-in)" "$idle_fleet / $idle_shots" \
  "ns, median of 5; ratio $(ratio "$idle_shots" "$idle_fleet")"
bench_figure "display submission, full fleet / with 51 shots (stand-in)" "$display_fleet / $display_shots" \
  "ns; $calls_fleet / $calls_shots stand-in calls per frame; with shots $(ratio "$display_shots" "$idle_shots") × the step"
bench_done
