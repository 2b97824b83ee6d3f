#!/usr/bin/env bash
# The game's pace: the default on the whole machine and on two cores, and
# half its unpaced rate: frames/s, frame intervals and CPU, with every shot
# in view while measured. SAUCERS_BENCH_PACE_SECONDS (10) each.
# shellcheck source=bench/lib.sh
source "$(dirname "$0")/../lib.sh"
seconds=${SAUCERS_BENCH_PACE_SECONDS:-10}
display_start "$BENCH_WORK"
bench_play "$seconds"
held=$(awk -v f="$play_fps" 'BEGIN { print (f >= 59 && f <= 61) ? "within" : "outside" }')
bench_figure "default pace, shots in view" "$play_fps" \
  "frames/s over $seconds s, $held 60 ± 1; interval p50 / p99 / max $play_p50 / $play_p99 / $play_max ms; CPU $play_cpu cores; $play_triangles triangles a frame"
# shellcheck disable=SC2054 # a CPU list, not two elements
bench_pin=(taskset -c 0,1)
bench_play "$seconds"
bench_pin=()
held=$(awk -v f="$play_fps" 'BEGIN { print (f >= 59 && f <= 61) ? "within" : "outside" }')
bench_figure "default pace on two cores (taskset -c 0,1), shots in view" "$play_fps" \
  "frames/s over $seconds s, $held 60 ± 1; interval p50 / p99 / max $play_p50 / $play_p99 / $play_max ms; CPU $play_cpu cores"
# The pacer on its own, at a rate this renderer keeps: half the unpaced
# rate, found in a short unpaced play.
bench_play 3 SAUCERS_FPS=0
half=$(awk -v f="$play_fps" 'BEGIN { r = int(f / 2); print (r < 1) ? 1 : r }')
bench_play "$seconds" SAUCERS_FPS="$half"
bench_figure "SAUCERS_FPS=$half (half the unpaced rate)" "$play_fps" \
  "frames/s; interval p50 / p99 / max $play_p50 / $play_p99 / $play_max ms (the period $(awk -v r="$half" 'BEGIN { printf "%.2f", 1000 / r }')); CPU $play_cpu cores"
bench_done
