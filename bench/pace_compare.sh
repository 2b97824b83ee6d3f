#!/usr/bin/env bash
# Variants of the real program side by side: each at its default pace (CPU
# used) and unpaced (frames/s), on the whole machine and on two cores
# (taskset -c 0,1), the variants taken in turn within each round so that a
# drift in the machine's load falls on all of them; every shot in view while
# measured; sound off. In a private Xvfb.
# Usage: bench/pace_compare.sh SECONDS ROUNDS 'LABEL PROGRAM [VAR=VALUE ...]' ...
# (the shims of build-bench, or of SAUCERS_BENCH_BUILD). Prints one line a
# variant and condition: LABEL MACHINE PACE FPS CPU TRIANGLES, medians of the
# rounds, MACHINE whole or two, PACE default or unpaced.
BENCH_BUILD=${SAUCERS_BENCH_BUILD:-$(cd "$(dirname "$0")/.." && pwd)/build-bench}
# shellcheck source=bench/lib.sh
source "$(dirname "$0")/lib.sh"
[ -f "$shim" ] || { echo "pace_compare: no $shim; build the benchmarks first" >&2; exit 1; }
seconds=${1:?usage: bench/pace_compare.sh SECONDS ROUNDS VARIANT...}
rounds=${2:?usage: bench/pace_compare.sh SECONDS ROUNDS VARIANT...}
shift 2
display_start "$BENCH_WORK"
bench_compare "$seconds" "$rounds" "$@"
