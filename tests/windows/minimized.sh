#!/usr/bin/env bash
# Minimized under a window manager (openbox), the Windows program draws
# nothing and steps nothing and sleeps; restored, its fleet stands where it
# was. At 5 frames a second the hold's seconds would be 20 steps of the
# fleet: it may move only by the time it has been back and a step or two.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"

fps=5
hidden_seconds=4
max_held_cores=0.2
max_steps=3

WM_PID=
trap '[ -z "$WM_PID" ] || kill "$WM_PID" 2>/dev/null || true; _cleanup' EXIT

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
wm_state_is() { xprop -id "$WID" WM_STATE 2>/dev/null | grep -q "window state: $1"; }
is_viewable() { xwininfo -id "$WID" | grep -q 'Map State: IsViewable'; }
minimized() { wm_state_is Iconic && ! is_viewable; }
ticks() { awk '{ sub(/.*\) /, ""); print $12 + $13 }' "/proc/$GAME_PID/stat"; }
above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

# The top row of the fleet by its domes, which stand apart in every view
# (the bodies overlap near the edges): their centres' mean and spacing, in
# pixels.
top_row() {
  local rows y columns
  read -r rows y _ < <(probe clusters green "$1" y)
  [ "$rows" -eq 5 ] || fail "$rows rows of saucers in $1, not 5"
  read -r -a columns < <(probe clusters white "$1" x 0 $((y - 20)) 100000 "$y")
  [ "${columns[0]}" -eq 10 ] || fail "${columns[0]} domes in the top row of $1, not 10"
  printf '%s\n' "${columns[@]:1}" | awk 'NR == 1 { first = $1 } { sum += $1; last = $1 }
    END { printf "%.1f %.2f\n", sum / NR, (last - first) / (NR - 1) }'
}

xvfb_start 1600x1000
openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
WM_PID=$!
wait_for wm_running || fail "openbox did not start: $(cat "$WORK/openbox.log")"
game_start SAUCERS_FPS=$fps SAUCERS_SOUND=0
wait_for wm_state_is Normal || fail "openbox did not take the window over"
wait_for window_drawn "$WORK/start.ppm" || fail "nothing drawn"

game_freeze
screenshot "$WORK/before.ppm"
read -r before_x spacing < <(top_row "$WORK/before.ppm")
xdotool windowminimize "$WID"
game_thaw
wait_for minimized || fail "the window was not minimized"
sleep 0.5
start_ticks=$(ticks)
start_clock=$EPOCHREALTIME
sleep "$hidden_seconds"
cores=$(awk -v n=$(($(ticks) - start_ticks)) -v f="$start_clock" -v t="$EPOCHREALTIME" -v hz="$(getconf CLK_TCK)" \
  'BEGIN { printf "%.3f", n / hz / (t - f) }')
echo "minimized ${hidden_seconds} s: $cores cores"
above "$cores" "$max_held_cores" && fail "$cores cores used while minimized"

back_clock=$EPOCHREALTIME
xdotool windowactivate "$WID" 2>/dev/null || true
wait_for is_viewable || fail "the window did not come back from minimized"
wait_for window_drawn "$WORK/after.ppm" || fail "nothing drawn after the window came back"
game_freeze
screenshot "$WORK/after.ppm"
read -r after_x _ < <(top_row "$WORK/after.ppm")
# Each step marches the fleet 0.1 of the field's units; the columns are 2
# units apart. Allowed: the steps of the time since the window came back,
# and the step or two around each picture.
steps=$(awk -v b="$before_x" -v a="$after_x" -v w="$spacing" 'BEGIN { d = (a - b) / (0.1 * w / 2); printf "%.1f", d < 0 ? -d : d }')
allowed=$(awk -v f="$back_clock" -v t="$EPOCHREALTIME" -v fps=$fps -v m=$max_steps 'BEGIN { printf "%.1f", (t - f) * fps + m }')
echo "the fleet moved $(awk -v a="$after_x" -v b="$before_x" 'BEGIN { print a - b }') px, $steps steps, over the hold and the way back ($allowed allowed)"
above "$steps" "$allowed" && fail "the fleet moved $steps steps while minimized ($((fps * hidden_seconds)) more if it had not held)"
echo "minimized: held"
