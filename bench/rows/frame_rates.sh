#!/usr/bin/env bash
# The harness's frame rates on the real renderer, unpaced, 10 interleaved
# rounds: the scene with 51 shots in view, the clear-and-swap floor, and the
# scene with freeglut's cylinder, sphere and cube in place of ours.
# shellcheck source=bench/lib.sh
source "$(dirname "$0")/../lib.sh"
display_start "$BENCH_WORK"
frames=${SAUCERS_BENCH_FRAMES:-300}
"$build/bench/saucers_frame_rate" "$frames" >"$BENCH_WORK/frames.txt"
value() { awk -v k="$1" '$1 == k { print $2 }' "$BENCH_WORK/frames.txt"; }
bench_figure "harness: the scene with $(value shots_in_flight) shots in view / clear and swap" \
  "$(value scene_fps) / $(value floor_fps)" "frames/s, glFinish after each; ratio $(value scene_over_floor)"
bench_figure "harness: the scene with freeglut's cylinder / sphere and cube" \
  "$(value freeglut_cylinder_fps) / $(value freeglut_sphere_fps)" \
  "frames/s; ours over theirs $(value ours_over_freeglut) / $(value sphere_ours_over_freeglut) (above 1: ours is faster)"
bench_done
