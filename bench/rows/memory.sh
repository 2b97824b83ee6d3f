#!/usr/bin/env bash
# Peak memory over SAUCERS_BENCH_RSS_SECONDS (60) of play at the default
# pace with the shots in view (a volley every ten frames), ended by Escape.
# Unpaced, the fleet would land within about 15 s.
# shellcheck source=bench/lib.sh
source "$(dirname "$0")/../lib.sh"
seconds=${SAUCERS_BENCH_RSS_SECONDS:-60}
display_start "$BENCH_WORK"
log=$BENCH_WORK/rss.log
bench_program=(/usr/bin/time -v -o "$BENCH_WORK/time.txt" "$game")
bench_launch "$log" SAUCERS_SOUND=0
bench_first_swap "$log" || exit 1
window=$(timeout 10 xdotool search --sync --name '^Saucers$' | head -n1)
own=$(xdotool getwindowpid "$window")
resident() { awk '/^VmRSS/ { print $2 }' "/proc/$own/status"; }
bench_shots_in_view "$window" "$log" "$seconds"
from=$EPOCHREALTIME
sleep 5
early=$(resident)
sleep "$((seconds - 5))"
late=$(resident)
to=$EPOCHREALTIME
bench_shots_stop
xdotool key --window "$window" Escape 2>/dev/null || true
for _ in $(seq 50); do kill -0 "$own" 2>/dev/null || break; sleep 0.1; done
kill "$own" 2>/dev/null || true
wait "$bench_pid" || true
bench_pid=
read -r fps _ < <(bench_frames "$log" "$from" "$to")
bench_figure "peak RSS after $seconds s of play" "$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$BENCH_WORK/time.txt")" \
  "kB (/usr/bin/time -v), ended by Escape, exit status $(awk -F': ' '/Exit status/ { print $2 }' "$BENCH_WORK/time.txt"); VmRSS $early kB at 5 s, $late kB at the end; $fps frames/s meanwhile"
bench_done
