#!/usr/bin/env bash
# Builds the game of an earlier commit for the rows that compare with it
# (SAUCERS_BENCH_BASELINE; by default the last build before the solids out
# of view went undrawn and the sound and pads started after the first
# frame), from its tree with today's picture harness and draw counter:
# BUILD/baseline/src/saucers and BUILD/baseline/bench/saucers_frame_picture,
# its commit in BUILD/baseline/commit. Built once; later runs reuse it.
# Usage: bench/build_baseline.sh BUILD
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: bench/build_baseline.sh BUILD}
commit=$(git -C "$root" rev-parse --short "${SAUCERS_BENCH_BASELINE:-5491c37}")
tree=$build/baseline-src-$commit
out=$build/baseline
if [ "$(cat "$out/commit" 2>/dev/null)" != "$commit" ]; then
  rm -rf "$tree" "$out"
  mkdir -p "$tree"
  git -C "$root" archive "$commit" | tar -x -C "$tree"
fi
cp "$root/bench/frame_picture.cpp" "$root/bench/draw_count.cpp" "$tree/bench/"
grep -q saucers_frame_picture "$tree/bench/CMakeLists.txt" || cat >>"$tree/bench/CMakeLists.txt" <<'CMAKE'
add_executable(saucers_frame_picture frame_picture.cpp)
target_link_libraries(saucers_frame_picture PRIVATE saucers_rules saucers_cues saucers_support)
add_library(saucers_draw_count MODULE draw_count.cpp)
target_link_libraries(saucers_draw_count PRIVATE ${CMAKE_DL_LIBS})
CMAKE
echo "bench: building $commit in $out" >&2
cmake -S "$tree" -B "$out" -DCMAKE_BUILD_TYPE=Release -DSAUCERS_BUILD_BENCH=ON -DSAUCERS_BUILD_TESTS=OFF >/dev/null
cmake --build "$out" -j8 --target saucers saucers_frame_picture >/dev/null
echo "$commit" >"$out/commit"
