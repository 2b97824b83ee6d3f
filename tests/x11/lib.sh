# Shared by the real-window tests: a private Xvfb per test, the real game in
# it, and screenshots. Source it; call xvfb_start first. Everything started
# here is stopped by process id when the test script exits.
#
#   xvfb_start [WxH]           private X server, 1280x1024 unless given;
#                              sets DISPLAY and XVFB_PID
#   game_start [VAR=value...]  runs $SAUCERS_BIN unpaced; sets GAME_PID, WID
#   GAME_ARGS=(...)            command-line arguments for the next start
#   game_keys KEY...           xdotool keys sent to the game's window
#   screenshot FILE            the game window as PNG
#   game_stop                  ends the game by its process id
#   fail MESSAGE               prints and exits 1
#   game_launch [VAR=value...] like game_start, but the game is left frozen
#                              (SIGSTOP) as soon as its window exists
#   game_freeze, game_thaw     stop and continue the game's process
#   first_frame FILE [VAR=...] the game's first frame as FILE, the game
#                              left stopped there
#   shot_when FILE TEST...     runs the frozen game in short slices until a
#                              screenshot FILE (PPM) passes TEST FILE
#   probe ARGS...              the pixel probe ($SAUCERS_PROBE)
#   wait_for TEST...           retries TEST for up to a minute
#   game_sleep SECONDS         sleeps SECONDS of the native game's frames:
#                              SLOWDOWN times that where another build
#                              draws its frames slower (emulated)
#   frame_complete FILE        true if screenshot FILE is drawn top and bottom
#   window_drawn FILE          screenshot FILE (PPM), then frame_complete

set -euo pipefail

: "${SAUCERS_BIN:?SAUCERS_BIN must name the saucers binary}"
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/display.sh"
# With no session bus named, SDL's D-Bus start forks dbus-launch from the
# game's pad thread; under the sanitizers that child can hang before its
# exec on an allocator lock another thread held, keeping the game's X
# connection, and so its window, open after the game is gone. A bus that
# is named but absent is refused at once, as a desktop without one would.
export DBUS_SESSION_BUS_ADDRESS=${DBUS_SESSION_BUS_ADDRESS:-unix:path=/nonexistent}
WORK=$(mktemp -d "${TMPDIR:-/tmp}/saucers-window.XXXXXX")
GAME_PID=
WID=
GAME_ARGS=()

fail() {
  echo "FAIL: $*" >&2
  # A game that died on the way explains most failures that follow.
  if [ -n "$GAME_PID" ] && ! kill -0 "$GAME_PID" 2>/dev/null; then
    echo "the game had ended; it printed: $(tail -n 20 "$WORK/game.out" 2>/dev/null)" >&2
  fi
  exit 1
}

# Every step may fail (the process may be gone already): none may stop the
# cleanup before Xvfb is ended.
_cleanup() {
  if [ -n "$GAME_PID" ]; then
    kill "$GAME_PID" 2>/dev/null || true
    kill -CONT "$GAME_PID" 2>/dev/null || true
    wait "$GAME_PID" 2>/dev/null || true
  fi
  # Another build's own processes (see SAUCERS_PLATFORM_LIB at the end).
  if declare -F platform_cleanup >/dev/null; then
    platform_cleanup || true
  fi
  display_stop
  if [ -n "${KEEP_SHOTS:-}" ]; then echo "screenshots kept in $WORK"; else rm -rf "$WORK"; fi
}
trap _cleanup EXIT

xvfb_start() {
  display_start "$WORK" "$@" || fail "the test's X server did not start"
}

# The game in the background, unpaced, with a settings folder of its own.
_spawn_game() {
  env SAUCERS_FPS=0 XDG_CONFIG_HOME="$WORK/config" "$@" "$SAUCERS_BIN" "${GAME_ARGS[@]}" >"$WORK/game.out" 2>&1 &
  GAME_PID=$!
}

# The game's window; another platform's may be found otherwise.
game_window() {
  window_of "$GAME_PID" 15
}

_find_game_window() {
  WID=$(game_window) || true
  [ -n "$WID" ] || fail "no window for process $GAME_PID: $(cat "$WORK/game.out")"
}

game_start() {
  _spawn_game "$@"
  _find_game_window
  # Let the first frames reach the screen.
  sleep 0.3
}

game_keys() {
  xdotool key --window "$WID" "$@"
}

screenshot() {
  import -window "$WID" "$1"
}

# Waits for the game to end and returns its exit status.
game_wait() {
  local status=0
  wait "$GAME_PID" || status=$?
  GAME_PID=
  return "$status"
}

game_stop() {
  kill "$GAME_PID" 2>/dev/null || true
  kill -CONT "$GAME_PID" 2>/dev/null || true
  wait "$GAME_PID" 2>/dev/null || true
  GAME_PID=
}

probe() {
  "${SAUCERS_PROBE:?SAUCERS_PROBE must name the probe binary}" "$@"
}

game_freeze() { kill -STOP "$GAME_PID"; }
game_thaw() { kill -CONT "$GAME_PID"; }

# Unpaced, the fleet moves too fast to wait for a fixed time: the window is
# looked for at once and the game frozen before its first frame is drawn.
game_launch() {
  _spawn_game "$@"
  _find_game_window
  game_freeze
}

# The game's first frame as FILE (PPM): the game stops itself once that
# frame is on the server (the frame counter, preloaded), where slices of a
# loaded machine could let a step and a second frame through.
first_frame() {
  : "${SAUCERS_FRAME_COUNTER:?SAUCERS_FRAME_COUNTER must name the frame counter library}"
  local file=$1
  shift
  _spawn_game ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0 LD_PRELOAD="$SAUCERS_FRAME_COUNTER" \
    SAUCERS_STOP_AFTER_SWAPS=1 "$@"
  _stopped_itself() { [ "$(awk '{ print $3 }' "/proc/$GAME_PID/stat" 2>/dev/null)" = T ]; }
  wait_for _stopped_itself || fail "the game never stopped at its first frame: $(cat "$WORK/game.out")"
  WID=$(xdotool search --pid "$GAME_PID" 2>/dev/null | head -n1) || true
  [ -n "$WID" ] || fail "no window for process $GAME_PID: $(cat "$WORK/game.out")"
  import -window "$WID" "$file"
}

# A slice is shorter than a frame here and a few frames on a fast machine.
shot_when() {
  local file=$1
  shift
  for _ in $(seq 1500); do
    game_thaw
    sleep 0.01
    game_freeze
    import -window "$WID" "$file"
    "$@" "$file" && return 0
  done
  fail "no screenshot passed: $*"
}

# A platform lib sets SLOWDOWN where its game draws a few frames a second.
SLOWDOWN=1
game_sleep() {
  sleep "$(awk -v s="$1" -v f="$SLOWDOWN" 'BEGIN { print s * f }')"
}

# Under parallel load a frame can take seconds: poll instead of sleeping.
wait_for() {
  for _ in $(seq 300); do
    "$@" && return 0
    sleep 0.2
  done
  return 1
}

# Both the top and the bottom quarter must show, in case a screenshot
# catches the first frame while it is still being copied to the window.
frame_complete() {
  local width height
  read -r width height < <(probe size "$1")
  [ "$(probe count lit "$1" 0 0 "$width" $((height / 4)))" -gt 0 ] &&
    [ "$(probe count lit "$1" 0 $((height * 3 / 4)) "$width" "$height")" -gt 0 ]
}

window_drawn() {
  screenshot "$1"
  frame_complete "$1"
}

# Another build of the game (the Windows one under Wine) can take over the
# starting and stopping here, so that these tests run against it unchanged.
if [ -n "${SAUCERS_PLATFORM_LIB:-}" ]; then
  source "$SAUCERS_PLATFORM_LIB"
fi
