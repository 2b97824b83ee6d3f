#!/usr/bin/env bash
# The arm64 program's first frame against the native program's, both in the
# usual 1280x640 window on one Xvfb: the same, pixel for pixel. Each stops
# itself at that frame (the frame counter, preloaded, built for each).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
: "${SAUCERS_LINUX_BIN:?SAUCERS_LINUX_BIN must name the native saucers}"
: "${SAUCERS_LINUX_FRAME_COUNTER:?SAUCERS_LINUX_FRAME_COUNTER must name the native frame counter}"

xvfb_start
first_frame "$WORK/arm64.ppm" SAUCERS_SOUND=0
game_stop
read -r width height < <(probe size "$WORK/arm64.ppm")
[ "$width" -eq 1280 ] && [ "$height" -eq 640 ] || fail "the window is ${width}x$height, not 1280x640"
[ "$(probe count green "$WORK/arm64.ppm")" -gt 5000 ] || fail "no fleet in the arm64 program's first frame"

# The native program, started by qemu_lib.sh's own way with no emulator.
# shellcheck disable=SC2034
GAME_EMULATOR=()
# shellcheck disable=SC2034
GAME_PROGRAM=$SAUCERS_LINUX_BIN
SAUCERS_FRAME_COUNTER=$SAUCERS_LINUX_FRAME_COUNTER
first_frame "$WORK/native.ppm" SAUCERS_SOUND=0
game_stop

differing=$(probe diff "$WORK/native.ppm" "$WORK/arm64.ppm" 0 0 "$width" "$height")
[ "$differing" -eq 0 ] || fail "$differing pixels of the first frame differ from the native program's"
echo "first frame: ${width}x$height, $(probe count lit "$WORK/arm64.ppm") pixels lit, the native program's pixel for pixel"
