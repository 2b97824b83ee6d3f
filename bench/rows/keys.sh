#!/usr/bin/env bash
# A key through the player's bindings: today's keys, 26 bound with the one
# looked for last, and one not bound; medians of five repetitions.
# shellcheck source=bench/lib.sh
source "$(dirname "$0")/../lib.sh"
"$build/bench/saucers_key_bench" --benchmark_format=csv --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true --benchmark_min_time=0.3 2>/dev/null >"$BENCH_WORK/keys.csv"
key_ns() {
  awk -F, -v n="\"translate/$1_median\"" 'NR == 1 { for (i = 1; i <= NF; ++i) { gsub(/"/, "", $i); col[$i] = i } }
    $1 == n { printf "%.1f\n", $col["cpu_time"] }' "$BENCH_WORK/keys.csv"
}
many=$(key_ns many_last)
# A held key repeats 25 times a second, against the second's frame time.
share=$(awk -v ns="$many" 'BEGIN { printf "%.1e", ns * 25 / 1e9 }')
bench_figure "a key through the bindings: today's keys / 26 bound, the last / unbound" \
  "$(key_ns default_a) / $many / $(key_ns many_unbound)" \
  "ns, median of 5; a key held at 25 repeats a second costs $share of each second"
bench_done
