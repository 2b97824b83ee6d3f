# shellcheck shell=bash
# What the bench's rows share; each row (bench/rows/*.sh, a CTest test
# labelled bench) sources it with the bench build's folder as its first
# argument, measures, and prints one JSON line of figures through
# bench_done; bench/format_table.py makes the table. Progress goes to stderr.
#
#   bench_figure WHAT VALUE NOTES
#                        one figure of the row, with its unit and notes
#   bench_done           prints the row's line: its figures, the load
#                        average at its start and end, the build measured,
#                        and BENCH_AGAINST (what it compares with), if set
#   bench_launch LOG [VAR=VALUE...]
#                        "${bench_program[@]}" (the game by default) under
#                        "${bench_pin[@]}", its swaps logged to LOG by the
#                        swap shim, its triangles to LOG.draws; sets bench_pid
#   bench_first_swap LOG  waits for the first swap (10 s at most)
#   bench_stop           ends the program bench_launch started
#   bench_shots_in_view WINDOW LOG SECONDS
#                        the barrel turned to its limit, then a volley every
#                        few frames for SECONDS, so that every saucer's shot
#                        and the cannon's stay on the screen while measured
#   bench_frames LOG FROM TO
#                        frames/s and interval p50, p99, max (ms) between two
#                        wall-clock marks
#   bench_triangles LOG FROM TO
#                        the median triangles of the frames between the marks
#   bench_cpu PID        utime + stime in clock ticks
#   bench_cores A B FROM TO
#                        cores used between two tick counts and marks
#   bench_median         the median of numbers, one a line
#   bench_start_ms LOG LAUNCHED
#                        ms from the launch to the first swap
#   bench_play SECONDS [VAR=VALUE...]
#                        one play with the shots in view (with bench_shots
#                        set to gone: after one volley, once its shots have
#                        left the view): sets play_fps, play_p50, play_p99,
#                        play_max, play_cpu, play_triangles
#   bench_start_once [VAR=VALUE...]
#                        one launch: prints ms to the first swap
#   bench_spread FILE    "median (min, max)" of the numbers in FILE
#   bench_play_each SECONDS VARIANT...
#                        bench_play of each variant (its settings from the
#                        row's variant_env), for bench_mean VARIANT COLUMN
#   bench_compare SECONDS ROUNDS 'LABEL PROGRAM [VAR=VALUE...]'...
#                        each variant at its default pace (CPU used) and
#                        unpaced (frames/s), on the whole machine and on two
#                        cores (taskset -c 0,1), in turn within each round;
#                        prints "LABEL MACHINE PACE FPS CPU TRIANGLES", the
#                        medians of the rounds, MACHINE whole or two, PACE
#                        default or unpaced
set -euo pipefail
# EPOCHREALTIME and awk must agree on the decimal point.
export LC_ALL=C
bench_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${BENCH_BUILD:-${1:?the bench build folder}}" && pwd)
# shellcheck source=scripts/lib/display.sh
. "$bench_root/scripts/lib/display.sh"

bench_load_at_start=$(cut -d' ' -f1 /proc/loadavg)
bench_started=$EPOCHREALTIME
game=${SAUCERS_BENCH_GAME:-$build/src/saucers}
shim=$build/bench/libsaucers_swap_log.so
counter=$build/bench/libsaucers_draw_count.so
bench_program=("$game")
bench_pin=()
bench_pid=
bench_shots=in-view
bench_refire_pid=
BENCH_AGAINST=${BENCH_AGAINST:-}
unset SAUCERS_FPS

say() { echo "bench: $*" >&2; }

BENCH_WORK=$(mktemp -d "${TMPDIR:-/tmp}/saucers-bench.XXXXXX")
bench_cleanup() {
  [ -z "$bench_pid" ] || bench_stop
  display_stop
  rm -rf "$BENCH_WORK"
}
trap bench_cleanup EXIT

# The source's commit, marked where it has changes, and the build's type.
bench_build_name() {
  local commit
  commit=$(git -C "$bench_root" describe --always --dirty 2>/dev/null) || commit=unknown
  echo "$commit ${SAUCERS_BENCH_BUILD_TYPE:-}"
}

bench_figure() { printf '%s\t%s\t%s\n' "$1" "$2" "$3" >>"$BENCH_WORK/figures"; }

bench_done() {
  BENCH_FIGURES=$BENCH_WORK/figures BENCH_BUILD="$(bench_build_name)" BENCH_GAME="$game" \
    BENCH_LOAD="$bench_load_at_start $(cut -d' ' -f1 /proc/loadavg)" BENCH_AGAINST=$BENCH_AGAINST \
    BENCH_SECONDS=$(awk -v a="$bench_started" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.0f", b - a }') python3 -c '
import json, os
e = os.environ
figures = [line.rstrip("\n").split("\t") for line in open(e["BENCH_FIGURES"], encoding="utf-8")]
start, end = e["BENCH_LOAD"].split()
print(json.dumps({"figures": figures, "load": [float(start), float(end)], "build": e["BENCH_BUILD"].strip(),
                  "game": e["BENCH_GAME"], "against": e["BENCH_AGAINST"], "seconds": int(e["BENCH_SECONDS"])},
                 ensure_ascii=False))'
}

bench_launch() {
  local log=$1
  shift
  : >"$log"
  : >"$log.draws"
  env SAUCERS_SWAP_LOG="$log" SAUCERS_DRAW_LOG="$log.draws" LD_PRELOAD="$shim:$counter" "$@" \
    ${bench_pin[@]+"${bench_pin[@]}"} "${bench_program[@]}" >>"$BENCH_WORK/program.out" 2>&1 &
  bench_pid=$!
}

bench_first_swap() {
  for _ in $(seq 1000); do
    grep -q '^[0-9]' "$1" && return 0
    kill -0 "$bench_pid" 2>/dev/null || break
    sleep 0.01
  done
  say "no frame from ${bench_program[0]}: $(tail -n 3 "$BENCH_WORK/program.out")"
  return 1
}

bench_stop() {
  kill "$bench_pid" 2>/dev/null || true
  wait "$bench_pid" 2>/dev/null || true
  bench_pid=
}

bench_cpu() { awk '{ sub(/.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"; }

bench_cores() {
  awk -v a="$1" -v b="$2" -v f="$3" -v t="$4" -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.3f", (b - a) / hz / (t - f) }'
}

bench_median() { sort -g | awk '{ v[NR] = $1 } END { if (NR) print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

bench_frames() {
  local marks=$BENCH_WORK/marks
  awk -v from="$2" -v to="$3" '$1 != "#" && $2 / 1e9 >= from && $2 / 1e9 <= to { print $1 }' "$1" >"$marks"
  awk 'NR > 1 { print ($1 - last) / 1e6 } { last = $1 }' "$marks" | sort -g >"$marks.intervals"
  awk -v n="$(wc -l <"$marks")" 'NR == FNR { if (FNR == 1) first = $1; last = $1; next } { d[FNR] = $1 }
    END { fps = n > 1 ? (n - 1) / ((last - first) / 1e9) : 0
          printf "%.2f %.2f %.2f %.2f\n", fps, d[int(FNR * 0.5 + 0.5)], d[int(FNR * 0.99 + 0.5)], d[FNR] }' \
    "$marks" "$marks.intervals"
}

# The k-th frame of the draw log is the k-th swap of the swap log.
bench_triangles() {
  awk -v from="$2" -v to="$3" 'NR == FNR { if ($1 != "#" && ++k && $2 / 1e9 >= from && $2 / 1e9 <= to) want[k] = 1; next }
    want[FNR] { print $4 }' "$1" "$1.draws" | bench_median
}

bench_start_ms() {
  awk -v t0="$2" '$1 != "#" { printf "%.1f\n", $2 / 1e6 - t0 * 1000; exit }' "$1"
}

# A saucer's shot falls half a unit a step and the play field is about 30
# tall: refired every ten frames, each stays well inside the view. The
# barrel is turned first so that the cannon's own shot flies wide.
bench_shots_frames=10
bench_shots_in_view() {
  local window=$1 log=$2 seconds=$3
  xdotool key --window "$window" --repeat 15 --delay 5 Left 2>/dev/null
  xdotool key --window "$window" space 2>/dev/null
  local from=$EPOCHREALTIME
  sleep 0.5
  local fps delay
  read -r fps _ < <(bench_frames "$log" "$from" "$EPOCHREALTIME")
  delay=$(awk -v f="$fps" -v n="$bench_shots_frames" 'BEGIN { d = f > 0 ? 1000 * n / f : 160; print int(d < 10 ? 10 : d) }')
  local presses=$(( seconds * 1000 / delay + 2 ))
  xdotool key --window "$window" --repeat "$presses" --repeat-delay "$delay" space 2>/dev/null &
  bench_refire_pid=$!
}

bench_shots_stop() {
  [ -n "$bench_refire_pid" ] || return 0
  kill "$bench_refire_pid" 2>/dev/null || true
  wait "$bench_refire_pid" 2>/dev/null || true
}

# Plays SECONDS with the program's shots in view (bench_shots_in_view), with
# the environment given, and sets play_fps, play_p50, play_p99, play_max
# (ms), play_cpu (cores) and play_triangles (the median frame's).
bench_play() {
  local seconds=$1
  shift
  local log=$BENCH_WORK/play.log
  bench_launch "$log" "$@"
  bench_first_swap "$log" || exit 1
  local window from to ticks_from ticks_to
  window=$(window_of "$bench_pid" 10 --name '^Saucers$') || { say "no window"; exit 1; }
  if [ "$bench_shots" = gone ]; then
    # At 60 steps a second the saucers' shots are below the view within a
    # second, and the cannon's has left the field.
    xdotool key --window "$window" space 2>/dev/null
    sleep 1.5
    bench_refire_pid=
  else
    bench_shots_in_view "$window" "$log" "$seconds"
  fi
  from=$EPOCHREALTIME
  ticks_from=$(bench_cpu "$bench_pid")
  sleep "$seconds"
  to=$EPOCHREALTIME
  ticks_to=$(bench_cpu "$bench_pid")
  bench_shots_stop
  bench_stop
  # shellcheck disable=SC2034 # for the rows
  read -r play_fps play_p50 play_p99 play_max < <(bench_frames "$log" "$from" "$to")
  play_cpu=$(bench_cores "$ticks_from" "$ticks_to" "$from" "$to")
  play_triangles=$(bench_triangles "$log" "$from" "$to")
}

bench_compare() {
  local seconds=$1 rounds=$2
  shift 2
  local results=$BENCH_WORK/compare variant condition machine pace words
  : >"$results"
  for _ in $(seq "$rounds"); do
    for condition in "whole default" "whole unpaced" "two default" "two unpaced"; do
      read -r machine pace <<<"$condition"
      for variant in "$@"; do
        read -ra words <<<"$variant"
        bench_program=("${words[1]}")
        bench_pin=()
        # shellcheck disable=SC2054 # a CPU list, not two elements
        [ "$machine" = two ] && bench_pin=(taskset -c 0,1)
        local rate=()
        [ "$pace" = unpaced ] && rate=(SAUCERS_FPS=0)
        bench_play "$seconds" SAUCERS_SOUND=0 ${rate[@]+"${rate[@]}"} "${words[@]:2}"
        echo "${words[0]} $machine $pace $play_fps $play_cpu $play_triangles" >>"$results"
        say "${words[0]} $machine $pace: $play_fps frames/s, $play_cpu cores, $play_triangles triangles a frame"
      done
    done
  done
  bench_program=("$game")
  bench_pin=()
  awk '!seen[$1 " " $2 " " $3]++ { print $1, $2, $3 }' "$results" | while read -r label machine pace; do
    awk -v l="$label" -v m="$machine" -v p="$pace" '$1 == l && $2 == m && $3 == p' "$results" >"$results.one"
    echo "$label $machine $pace $(cut -d' ' -f4 "$results.one" | bench_median) $(cut -d' ' -f5 "$results.one" | bench_median)" \
      "$(cut -d' ' -f6 "$results.one" | bench_median)"
  done
}

# One launch of "${bench_program[@]}" with the environment given: prints ms
# to the first swap. A loaded machine's X server now and then refuses a
# connection outright: such a launch is tried again, at most twice.
bench_start_once() {
  local log=$BENCH_WORK/start.log launched attempt
  for attempt in 1 2 3; do
    launched=$EPOCHREALTIME
    bench_launch "$log" "$@"
    bench_first_swap "$log" && break
    bench_stop
    [ "$attempt" -lt 3 ] || exit 1
  done
  bench_stop
  bench_start_ms "$log" "$launched"
}

# "median (min, max)" of numbers, one a line, in FILE.
bench_spread() { echo "$(bench_median <"$1") ($(sort -g "$1" | awk '{ v[NR] = $1 } END { printf "min %s, max %s", v[1], v[NR] }'))"; }

# Plays SECONDS of each variant in the order given (bench_play), its
# environment as the row's variant_env prints it for the variant's name;
# appends "FPS P99 CPU" to BENCH_WORK/pace-VARIANT. bench_mean VARIANT
# COLUMN then gives a variant's mean of FPS (1), P99 (2) or CPU (3).
bench_play_each() {
  local seconds=$1 variant
  shift
  for variant in "$@"; do
    # shellcheck disable=SC2046 # the variant's settings are split on purpose
    bench_play "$seconds" $(variant_env "$variant")
    echo "$play_fps $play_p99 $play_cpu" >>"$BENCH_WORK/pace-$variant"
  done
}

bench_mean() { awk -v c="$2" '{ s += $c; n++ } END { printf "%.2f", s / n }' "$BENCH_WORK/pace-$1"; }
