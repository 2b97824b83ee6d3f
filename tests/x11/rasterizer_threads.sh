#!/usr/bin/env bash
# Mesa's software rasterizer starts as many threads as the game asks for:
# 4 at a set pace on a machine with more CPUs, 4 at any pace on two or
# three, else its own one a CPU; and as many as the player's LP_NUM_THREADS
# says. The choice must be made before the GL starts, or it changes nothing.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

cpus=$(nproc)
# llvmpipe's own: a thread a CPU, none at all on one.
own=$cpus
[ "$cpus" -gt 1 ] || own=0
paced=$own
unpaced=$own
[ "$cpus" -gt 4 ] && paced=4
[ "$cpus" -ge 2 ] && [ "$cpus" -lt 4 ] && paced=4 && unpaced=4

threads_with() {
  game_start ASAN_OPTIONS=detect_leaks=0 SAUCERS_SOUND=0 "$@"
  wait_for window_drawn "$WORK/frame.ppm" || fail "no frame drawn with $*: $(cat "$WORK/game.out")"
  cat /proc/"$GAME_PID"/task/*/comm | grep -c '^llvmpipe' || true
  game_stop
}

xvfb_start
# setting, then the threads expected
cases=(
  "SAUCERS_FPS=60" "$paced"
  "SAUCERS_FPS=30" "$paced"
  "SAUCERS_FPS=0" "$unpaced"
  "SAUCERS_FPS=60 LP_NUM_THREADS=3" 3
  "SAUCERS_FPS=60 LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=1" 1
)
# A two-CPU machine, as the renderer sees one.
[ "$cpus" -ge 2 ] && cases+=("SAUCERS_FPS=0 taskset -c 0,1" 4 "SAUCERS_FPS=60 taskset -c 0,1" 4)
set -- "${cases[@]}"
while [ $# -gt 0 ]; do
  # shellcheck disable=SC2086 # a case's settings are words
  got=$(threads_with $1)
  [ "$got" -eq "$2" ] || fail "$1: $got rasterizer threads, not $2 ($cpus CPUs)"
  shift 2
done
echo "rasterizer threads as chosen on $cpus CPUs"
