#!/usr/bin/env bash
# Variants of the real program side by side: each at its default pace (CPU
# used) and unpaced (frames/s), on the whole machine and on two cores
# (taskset -c 0,1), the variants taken in turn within each round so that a
# drift in the machine's load falls on all of them. Sound off.
# Usage: bench/pace_compare.sh SECONDS ROUNDS 'LABEL PROGRAM [VAR=VALUE ...]' ...
# (the swap shim of build-bench, or of SAUCERS_BENCH_BUILD; DISPLAY as it is,
# or a private Xvfb when it is unset). Prints one line a variant and
# condition: LABEL MACHINE PACE FPS CPU, medians of the rounds, MACHINE
# `whole` or `two`, PACE `default` or `unpaced`.
set -euo pipefail
export LC_ALL=C
root=$(cd "$(dirname "$0")/.." && pwd)
shim=${SAUCERS_BENCH_BUILD:-$root/build-bench}/bench/libsaucers_swap_log.so
seconds=$1
rounds=$2
shift 2
[ -f "$shim" ] || { echo "pace_compare: no $shim; build the benchmarks first" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/saucers-pace.XXXXXX")
xvfb_pid=
game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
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

cpu_ticks() { awk '{ sub(/.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"; }

# One variant in one condition: prints FPS CPU over $seconds, after a second
# of play with the fleet firing (space once), as scripts/bench measures.
measure() {
  local program=$1 machine=$2 pace=$3
  shift 3
  local pin=() rate=()
  [ "$machine" = two ] && pin=(taskset -c 0,1)
  [ "$pace" = unpaced ] && rate=(SAUCERS_FPS=0)
  : >"$work/swaps"
  env SAUCERS_SWAP_LOG="$work/swaps" LD_PRELOAD="$shim" SAUCERS_SOUND=0 ${rate[@]+"${rate[@]}"} "$@" \
    ${pin[@]+"${pin[@]}"} "$program" >"$work/out" 2>&1 &
  game_pid=$!
  for _ in $(seq 1000); do
    grep -q '^[0-9]' "$work/swaps" && break
    kill -0 "$game_pid" 2>/dev/null || { echo "pace_compare: $program ended: $(tail -n 2 "$work/out")" >&2; exit 1; }
    sleep 0.01
  done
  local window from to ticks_from ticks_to
  window=$(timeout 10 xdotool search --sync --pid "$game_pid" | head -n1)
  xdotool key --window "$window" space 2>/dev/null
  sleep 1
  from=$EPOCHREALTIME
  ticks_from=$(cpu_ticks "$game_pid")
  sleep "$seconds"
  to=$EPOCHREALTIME
  ticks_to=$(cpu_ticks "$game_pid")
  kill "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=
  awk -v f="$from" -v t="$to" -v a="$ticks_from" -v b="$ticks_to" -v hz="$(getconf CLK_TCK)" '
    $1 != "#" && $2 / 1e9 >= f && $2 / 1e9 <= t { if (!n++) first = $1; last = $1 }
    END { printf "%.2f %.2f\n", (n > 1 ? (n - 1) / ((last - first) / 1e9) : 0), (b - a) / hz / (t - f) }' "$work/swaps"
}

: >"$work/results"
variants=("$@")
for _ in $(seq "$rounds"); do
  for condition in "whole default" "whole unpaced" "two default" "two unpaced"; do
    for variant in "${variants[@]}"; do
      read -ra words <<<"$variant"
      # shellcheck disable=SC2086 # the condition is two words
      read -r fps cpu < <(measure "${words[1]}" $condition "${words[@]:2}")
      echo "${words[0]} $condition $fps $cpu" >>"$work/results"
      echo "pace_compare: ${words[0]} $condition $fps frames/s $cpu cores" >&2
    done
  done
done
# Medians of the rounds, in the order measured.
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
awk '!seen[$1 " " $2 " " $3]++ { print $1, $2, $3 }' "$work/results" | while read -r label machine pace; do
  awk -v l="$label" -v m="$machine" -v p="$pace" '$1 == l && $2 == m && $3 == p' "$work/results" >"$work/one"
  echo "$label $machine $pace $(cut -d' ' -f4 "$work/one" | median) $(cut -d' ' -f5 "$work/one" | median)"
done
