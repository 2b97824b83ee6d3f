#!/usr/bin/env bash
# Start-up alone: launch to first swap of each program given, ROUNDS times,
# the programs taken in turn within each round so that drifts in load fall
# on all of them; one private Xvfb, the swap shim of the bench build.
# Usage: bench/start_times.sh ROUNDS 'PROGRAM [ARGS]' ... (build-bench first:
# scripts/bench, or cmake with -DSAUCERS_BUILD_BENCH=ON; SAUCERS_BENCH_BUILD
# names another build). Prints each program's median, min and max in ms.
set -euo pipefail
export LC_ALL=C
root=$(cd "$(dirname "$0")/.." && pwd)
shim=${SAUCERS_BENCH_BUILD:-$root/build-bench}/bench/libsaucers_swap_log.so
rounds=$1
shift
[ -f "$shim" ] || { echo "start_times: no $shim; build the benchmarks first" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/saucers-start.XXXXXX")
# shellcheck source=scripts/lib/display.sh
. "$root/scripts/lib/display.sh"
cleanup() {
  display_stop
  rm -rf "$work"
}
trap cleanup EXIT
display_start "$work"

for _ in $(seq "$rounds"); do
  k=0
  for program in "$@"; do
    k=$((k + 1))
    : >"$work/swaps"
    launched=$EPOCHREALTIME
    # shellcheck disable=SC2086 # a program's arguments are split on purpose
    SAUCERS_SWAP_LOG="$work/swaps" LD_PRELOAD="$shim" $program >"$work/out" 2>&1 &
    pid=$!
    for _ in $(seq 5000); do
      grep -q '^[0-9]' "$work/swaps" && break
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.002
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    grep -q '^[0-9]' "$work/swaps" || { echo "start_times: no frame from $program: $(tail -n 3 "$work/out")" >&2; exit 1; }
    awk -v t0="$launched" -v k="$k" '$1 != "#" && !swap { swap = $2 } END { printf "%d %.1f\n", k, swap / 1e6 - t0 * 1000 }' \
      "$work/swaps" >>"$work/times"
  done
done

k=0
for program in "$@"; do
  k=$((k + 1))
  awk -v k="$k" '$1 == k { print $2 }' "$work/times" | sort -n | awk -v p="$program" '{ t[NR] = $1 }
    END { m = NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
          printf "%s: median %.1f ms (min %.1f, max %.1f, %d launches)\n", p, m, t[1], t[NR], NR }'
done
