#!/usr/bin/env bash
# Triangles and draws of the game's frames, counted by a GL shim, and their
# pixels, against the earlier build (bench/build_baseline.sh), each by its
# own picture harness: the first frame, the frame with 51 shots in view, and
# the frame 3 s of steps after that volley, its shots gone from view.
# SAUCERS_BENCH_PICTURES: a folder to keep the pictures and their
# differences in.
# shellcheck source=bench/lib.sh
source "$(dirname "$0")/../lib.sh"
before=$build/baseline
BENCH_AGAINST=$(cat "$before/commit")
display_start "$BENCH_WORK"
for which in before now; do
  dir=$build
  [ "$which" = before ] && dir=$before
  SAUCERS_DRAW_LOG="$BENCH_WORK/draws-$which" LD_PRELOAD="$counter" "$dir/bench/saucers_frame_picture" \
    "$BENCH_WORK/start-$which.ppm" "$BENCH_WORK/shots-$which.ppm" "$BENCH_WORK/later-$which.ppm"
done
# The log's lines: the first frame, the shots in view, 3 s later.
count() { sed -n "$2p" "$BENCH_WORK/draws-$1" | awk -v k="$3" '{ for (i = 1; i < NF; ++i) if ($i == k) print $(i + 1) }'; }
keep=${SAUCERS_BENCH_PICTURES:-}
[ -z "$keep" ] || mkdir -p "$keep"
line=0
for frame in start shots later; do
  line=$((line + 1))
  case $frame in
    start) label="the first frame" ;;
    shots) label="the frame with 51 shots in view" ;;
    later) label="3 s after the volley, the shots out of view" ;;
  esac
  differences=()
  if [ -n "$keep" ]; then
    cp "$BENCH_WORK/$frame-before.ppm" "$BENCH_WORK/$frame-now.ppm" "$keep/"
    differences=("$keep/$frame-differences.ppm")
  fi
  read -r _ differ _ lit _ largest < <("$build/bench/saucers_frame_picture" --compare \
    "$BENCH_WORK/$frame-before.ppm" "$BENCH_WORK/$frame-now.ppm" ${differences[@]+"${differences[@]}"})
  bench_figure "triangles in $label: before / now" "$(count before $line triangles) / $(count now $line triangles)" \
    "harness frame; in $(count before $line draws) / $(count now $line draws) draws; pixels that differ: $differ of $lit lit (largest channel difference $largest)"
done
bench_done
