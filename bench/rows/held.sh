#!/usr/bin/env bash
# The game held at the default pace, sound off: its window unmapped a while,
# then mapped again, and paused with p, then resumed: CPU and frames drawn
# while held, and the pace in the second after.
# shellcheck source=bench/lib.sh
source "$(dirname "$0")/../lib.sh"
held_seconds=4
display_start "$BENCH_WORK"
log=$BENCH_WORK/held.log
# Holds the game by $1 (unmap or pause) and sets cpu, frames and back_fps.
hold() {
  bench_launch "$log" SAUCERS_SOUND=0 XDG_CONFIG_HOME="$BENCH_WORK/config"
  bench_first_swap "$log" || exit 1
  local window from to ticks_from ticks_to back first_back
  window=$(window_of "$bench_pid" 10 --name '^Saucers$') || exit 1
  sleep 1
  if [ "$1" = unmap ]; then xdotool windowunmap --sync "$window"; else xdotool key --window "$window" p; fi
  sleep 0.5
  from=$EPOCHREALTIME
  ticks_from=$(bench_cpu "$bench_pid")
  sleep "$held_seconds"
  to=$EPOCHREALTIME
  ticks_to=$(bench_cpu "$bench_pid")
  if [ "$1" = unmap ]; then xdotool windowmap --sync "$window"; else xdotool key --window "$window" p; fi
  back=$EPOCHREALTIME
  sleep 2
  bench_stop
  frames=$(awk -v f="$from" -v t="$to" '$1 != "#" && $2 / 1e9 >= f && $2 / 1e9 <= t' "$log" | wc -l)
  cpu=$(bench_cores "$ticks_from" "$ticks_to" "$from" "$to")
  # The first frame back starts the second measured.
  first_back=$(awk -v f="$back" '$1 != "#" && $2 / 1e9 >= f { printf "%.6f", $2 / 1e9; exit }' "$log")
  read -r back_fps _ < <(bench_frames "$log" "$first_back" "$(awk -v f="$first_back" 'BEGIN { printf "%.6f", f + 1 }')")
}
hold unmap
bench_figure "CPU with the window unmapped" "$cpu" \
  "cores over $held_seconds s; $frames frames drawn meanwhile; $back_fps frames/s in the first second back in view"
hold pause
bench_figure "CPU while paused (p)" "$cpu" \
  "cores over $held_seconds s; $frames frames drawn meanwhile; $back_fps frames/s in the first second after p again"
bench_done
