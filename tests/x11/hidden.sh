#!/usr/bin/env bash
# A window that cannot be seen holds the game ($1 says how it is hidden):
#   unmap     unmapped by another client (xdotool windowunmap)
#   minimize  minimized under a window manager (openbox)
#   cover     covered by a full-screen override-redirect window, as a
#             screen locker covers it
# While hidden: no frame and no step, and the process sleeps. Back in view:
# the fleet where it was, one step per frame, at the default pace of 60.
# Steps and frames are counted by frame_counter, preloaded into the game.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
method=${1:?usage: hidden.sh unmap|minimize|cover}
source "$here/lib.sh"
: "${SAUCERS_FRAME_COUNTER:?SAUCERS_FRAME_COUNTER must name the frame counter library}"
: "${SAUCERS_COVER:?SAUCERS_COVER must name the cover program}"

hidden_seconds=2
# Generous: a held game sleeps at about 0.00 cores, a racing one uses 1.
max_held_cores=0.2
# A paced game keeps about 60 here; catching up after the hold would show
# as a burst at the renderer's unpaced rate, well above the top. A busy
# machine draws fewer, so the floor is half the rate seen before the hold.
max_fps=70

HELPER_PID=
trap '[ -z "$HELPER_PID" ] || kill "$HELPER_PID" 2>/dev/null || true; _cleanup' EXIT

# Posts, frames (swaps), CPU ticks and the wall clock at a named moment.
declare -A posts frames ticks clock
read_counts() {
  read -r "posts[$1]" "frames[$1]" < <(od -An -t u8 -N 16 "$WORK/counts")
  ticks[$1]=$(awk '{ sub(/.*\) /, ""); print $12 + $13 }' "/proc/$GAME_PID/stat")
  clock[$1]=$EPOCHREALTIME
}

# The display posts a redisplay once a frame and the step once more: the
# posts beyond the frames are steps.
frames_between() { echo $((frames[$2] - frames[$1])); }
steps_between() { echo $((posts[$2] - posts[$1] - (frames[$2] - frames[$1]))); }
cores_between() {
  awk -v n=$((ticks[$2] - ticks[$1])) -v f="${clock[$1]}" -v t="${clock[$2]}" -v hz="$(getconf CLK_TCK)" \
    'BEGIN { printf "%.3f", n / hz / (t - f) }'
}
per_second() { awk -v n="$1" -v f="${clock[$2]}" -v t="${clock[$3]}" 'BEGIN { printf "%.1f", n / (t - f) }'; }
above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

# The top row of the fleet: its column centres' mean and spacing, in pixels.
# Counted by the domes, which stand apart where the bodies can touch (in the
# top row, near where the fleet starts).
top_row() {
  local rows y columns
  read -r -a rows < <(probe clusters green "$1" y)
  [ "${rows[0]}" -eq 5 ] || fail "${rows[0]} rows of saucers in $1, not 5"
  y=${rows[1]}
  read -r -a columns < <(probe clusters white "$1" x 0 $((y - (rows[5] - y) / 8)) 100000 $((y + 1)))
  [ "${columns[0]}" -eq 10 ] || fail "${columns[0]} saucers in the top row of $1, not 10"
  printf '%s\n' "${columns[@]:1}" | awk 'NR == 1 { first = $1 } { sum += $1; last = $1 }
    END { printf "%.1f %.2f\n", sum / NR, (last - first) / (NR - 1) }'
}

is_viewable() { xwininfo -id "$WID" | grep -q 'Map State: IsViewable'; }
is_hidden() { ! is_viewable; }
minimized() { wm_state_is Iconic && is_hidden; }
covered() { grep -qx covered "$WORK/cover.out"; }
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
# The window manager sets WM_STATE once it has taken the window over; a
# minimize asked for before that is lost, and its reparenting unmaps the
# window for a moment, which can pass for a minimize done.
wm_state_is() { xprop -id "$WID" WM_STATE 2>/dev/null | grep -q "window state: $1"; }
drawing_again() {
  read_counts now
  [ "$(frames_between held now)" -gt 0 ]
}

hide() {
  case $method in
    unmap) xdotool windowunmap --sync "$WID" ;;
    minimize)
      wait_for wm_state_is Normal || fail "openbox did not take the window over"
      xdotool windowminimize "$WID"
      wait_for minimized || fail "the window was not minimized"
      ;;
    cover)
      "$SAUCERS_COVER" >"$WORK/cover.out" 2>&1 &
      HELPER_PID=$!
      wait_for covered || fail "the cover did not map: $(cat "$WORK/cover.out")"
      ;;
  esac
}

show() {
  case $method in
    unmap) xdotool windowmap --sync "$WID" ;;
    minimize)
      xdotool windowactivate "$WID" 2>/dev/null || true
      wait_for is_viewable || fail "the window did not come back from minimized"
      ;;
    cover)
      kill "$HELPER_PID"
      wait "$HELPER_PID" 2>/dev/null || true
      HELPER_PID=
      ;;
  esac
}

xvfb_start
case $method in
  unmap | cover) ;;
  minimize)
    openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
    HELPER_PID=$!
    wait_for wm_running || fail "openbox did not start: $(cat "$WORK/openbox.log")"
    ;;
  *) fail "unknown method $method" ;;
esac

# SAUCERS_FPS empty is the default pace, 60. The counter is preloaded ahead
# of the sanitizer's runtime, which must be told to allow it.
game_start SAUCERS_FPS= SAUCERS_SOUND=0 ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0 \
  LD_PRELOAD="$SAUCERS_FRAME_COUNTER" SAUCERS_COUNT_FILE="$WORK/counts"
wait_for window_drawn "$WORK/start.ppm" || fail "nothing drawn"
read_counts start
game_sleep 1
read_counts shown
shown_fps=$(per_second "$(frames_between start shown)" start shown)
echo "$method: in view: $shown_fps frames/s"

# Frozen, the picture is the game's last frame and the counts stand still.
game_freeze
read_counts before
screenshot "$WORK/before.ppm"
read -r before_x spacing < <(top_row "$WORK/before.ppm")
hide
[ "$method" = cover ] || is_hidden || fail "the window is still viewable after $method"
game_thaw
# Let the game take the news, then watch it: on a busy machine the news
# can take longer than the usual half second, but a held game is still by 5 s.
for _ in $(seq 10); do
  read_counts held
  game_sleep 0.5
  read_counts settled
  [ "${posts[held]}" != "${posts[settled]}" ] || break
done
read_counts held
sleep "$hidden_seconds"
read_counts hidden
held_steps=$(steps_between held hidden)
held_frames=$(frames_between held hidden)
held_cores=$(cores_between held hidden)
echo "$method: from the last picture to the end of the hold: $(steps_between before hidden) steps, $(frames_between before hidden) frames"
echo "$method: hidden ${hidden_seconds} s: $held_steps steps, $held_frames frames, $held_cores cores"
# A frame may have been under way when the window went: it and its step.
[ "$(steps_between before hidden)" -le $(($(frames_between before hidden) + 1)) ] ||
  fail "$(steps_between before hidden) steps for $(frames_between before hidden) frames since the window was hidden"
[ "$held_frames" -eq 0 ] || fail "$held_frames frames drawn while hidden"
[ "$held_steps" -eq 0 ] || fail "$held_steps steps while hidden"
above "$held_cores" "$max_held_cores" && fail "$held_cores cores used while hidden"

show
wait_for drawing_again || fail "no frame drawn after the window came back"
read_counts back
game_sleep 1
read_counts later
back_frames=$(frames_between back later)
back_steps=$(steps_between back later)
fps=$(per_second "$back_frames" back later)
echo "$method: back in view: $back_frames frames, $back_steps steps, $fps frames/s"
above "$fps" "$max_fps" && fail "$fps frames/s after the window came back: catching up"
above "$(awk -v f="$shown_fps" 'BEGIN { print f / 2 }')" "$fps" &&
  fail "$fps frames/s after the window came back, against $shown_fps before it went"
[ $((back_steps - back_frames)) -ge -1 ] && [ $((back_steps - back_frames)) -le 1 ] ||
  fail "$back_steps steps for $back_frames frames"

# Each step marches the fleet 0.1 of the field's units; the columns are 2
# units apart. Allowed: the counted steps, give or take one, and 2 pixels.
game_freeze
read_counts after
screenshot "$WORK/after.ppm"
read -r after_x _ < <(top_row "$WORK/after.ppm")
steps=$(steps_between before after)
read -r expected error < <(awk -v s="$steps" -v w="$spacing" -v b="$before_x" -v a="$after_x" \
  'BEGIN { e = s * 0.1 * w / 2; d = a - b - e; printf "%.1f %.1f\n", e, d < 0 ? -d : d }')
echo "$method: the fleet moved $(awk -v a="$after_x" -v b="$before_x" 'BEGIN { print a - b }') px in $steps steps ($expected px expected)"
above "$error" "$(awk -v w="$spacing" 'BEGIN { print 0.1 * w / 2 + 2 }')" &&
  fail "the fleet is $error px from where $steps steps take it"
game_thaw
echo "$method: held while hidden, back where it was"
