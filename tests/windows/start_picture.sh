#!/usr/bin/env bash
# The Windows program's first frame against the Linux program's, both in the
# usual 1280x640 window on one Xvfb: equal within a small tolerance away from
# the edges, and the score's line, freeglut's bitmap on Linux and ours on
# Windows, equal pixel for pixel.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
: "${SAUCERS_COMPARE:?SAUCERS_COMPARE must name the picture_compare tool}"
: "${SAUCERS_LINUX_BIN:?SAUCERS_LINUX_BIN must name the Linux saucers}"

first_frame() {
  local out=$1
  shift
  game_launch "$@"
  shot_when "$WORK/raw.ppm" frame_complete
  game_stop
  convert "$WORK/raw.ppm" -depth 8 "ppm:$out"
}

# Wide enough for the usual window with the frame Windows puts around it.
xvfb_start 1600x1000
first_frame "$WORK/windows.ppm" SAUCERS_SOUND=0
read -r width height < <(probe size "$WORK/windows.ppm")
[ "$width" -eq 1280 ] && [ "$height" -eq 640 ] || fail "the window is ${width}x$height, not 1280x640"

# The Linux program, started as the window tests start it.
linux_pid=
trap '[ -z "$linux_pid" ] || kill -CONT "$linux_pid" 2>/dev/null; [ -z "$linux_pid" ] || kill "$linux_pid" 2>/dev/null; _cleanup' EXIT
env SAUCERS_FPS=0 SAUCERS_SOUND=0 ASAN_OPTIONS=detect_leaks=0 "$SAUCERS_LINUX_BIN" >"$WORK/linux.out" 2>&1 &
linux_pid=$!
for _ in $(seq 1000); do
  WID=$(xdotool search --pid "$linux_pid" 2>/dev/null | head -n1) || true
  [ -n "$WID" ] && break
  sleep 0.01
done
[ -n "$WID" ] || fail "no window for the Linux program: $(cat "$WORK/linux.out")"
GAME_PID=$linux_pid
game_freeze
shot_when "$WORK/raw.ppm" frame_complete
game_stop
linux_pid=
convert "$WORK/raw.ppm" -depth 8 "ppm:$WORK/linux.ppm"

tolerance=4
read -r _ compared _ lit _ over _ largest < <("$SAUCERS_COMPARE" "$WORK/linux.ppm" "$WORK/windows.ppm" "$tolerance" 16 1)
echo "compared $compared pixels off the edges, $lit of them lit: $over differ by more than $tolerance/255, the largest by $largest"
[ "$lit" -gt 5000 ] || fail "only $lit lit pixels off the edges: the scene is missing"
[ "$over" -le $((lit / 1000)) ] || fail "$over pixels differ from the Linux program's by more than $tolerance/255"

bottom=$((height * 3 / 4))
score_box() { probe box white "$1" $((width / 2 - 160)) "$bottom" $((width / 2 - 30)) "$height"; }
read -r count tx0 ty0 tx1 ty1 < <(score_box "$WORK/linux.ppm")
[ "$count" -gt 0 ] || fail "no score in the Linux picture"
read -r wcount wx0 wy0 wx1 wy1 < <(score_box "$WORK/windows.ppm")
[ "$count $tx0 $ty0 $tx1 $ty1" = "$wcount $wx0 $wy0 $wx1 $wy1" ] ||
  fail "the score is at $wx0,$wy0..$wx1,$wy1 ($wcount pixels), on Linux at $tx0,$ty0..$tx1,$ty1 ($count)"
differing=$(probe diff "$WORK/linux.ppm" "$WORK/windows.ppm" $((tx0 - 4)) $((ty0 - 4)) $((tx1 + 5)) $((ty1 + 5)))
[ "$differing" -eq 0 ] || fail "$differing pixels of the score differ from the Linux program's"
echo "the score: $count pixels at $tx0,$ty0..$tx1,$ty1, the same pixel for pixel"
