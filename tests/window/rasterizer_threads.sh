#!/usr/bin/env bash
# Mesa's software rasterizer starts as many threads as the game asks for at
# a set pace (4 on a machine with more CPUs, else its own one a CPU), all of
# them unpaced, and as many as the player's LP_NUM_THREADS says: the choice
# must be made before the GL starts, or it changes nothing.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

cpus=$(nproc)
# llvmpipe's own: a thread a CPU, none at all on one.
own=$cpus
[ "$cpus" -gt 1 ] || own=0
paced=$own
[ "$cpus" -gt 4 ] && paced=4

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
  "SAUCERS_FPS=0" "$own"
  "SAUCERS_FPS=60 LP_NUM_THREADS=3" 3
  "SAUCERS_FPS=60 LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=1" 1
)
set -- "${cases[@]}"
while [ $# -gt 0 ]; do
  # shellcheck disable=SC2086 # a case's settings are words
  got=$(threads_with $1)
  [ "$got" -eq "$2" ] || fail "$1: $got rasterizer threads, not $2 ($cpus CPUs)"
  shift 2
done
echo "rasterizer threads as chosen on $cpus CPUs"
