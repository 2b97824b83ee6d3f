# Shared by the real-window tests: a private Xvfb per test, the real game in
# it, and screenshots. Source it; call xvfb_start first. Everything started
# here is stopped by process id when the test script exits.
#
#   xvfb_start                 private X server; sets DISPLAY and XVFB_PID
#   game_start [VAR=value...]  runs $SAUCERS_BIN unpaced; sets GAME_PID, WID
#   game_keys KEY...           xdotool keys sent to the game's window
#   screenshot FILE            the game window as PNG
#   game_stop                  ends the game by its process id
#   fail MESSAGE               prints and exits 1

set -euo pipefail

: "${SAUCERS_BIN:?SAUCERS_BIN must name the saucers binary}"
WORK=$(mktemp -d "${TMPDIR:-/tmp}/saucers-window.XXXXXX")
XVFB_PID=
GAME_PID=
WID=

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

_cleanup() {
  [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null && wait "$GAME_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
  if [ -n "${KEEP_SHOTS:-}" ]; then echo "screenshots kept in $WORK"; else rm -rf "$WORK"; fi
}
trap _cleanup EXIT

xvfb_start() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
  XVFB_PID=$!
  for _ in $(seq 200); do [ -s "$WORK/display" ] && break; sleep 0.05; done
  [ -s "$WORK/display" ] || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
  export DISPLAY=":$(head -n1 "$WORK/display")"
}

game_start() {
  env SAUCERS_FPS=0 "$@" "$SAUCERS_BIN" >"$WORK/game.out" 2>&1 &
  GAME_PID=$!
  WID=$(timeout 15 xdotool search --sync --pid "$GAME_PID" 2>/dev/null | head -n1) || true
  [ -n "$WID" ] || fail "no window for process $GAME_PID: $(cat "$WORK/game.out")"
  # Let the first frames reach the screen.
  sleep 0.3
}

game_keys() {
  xdotool key --window "$WID" "$@"
}

screenshot() {
  import -window "$WID" "$1"
}

# Ends the game by its process id and returns its exit status.
game_wait() {
  local status=0
  wait "$GAME_PID" || status=$?
  GAME_PID=
  return "$status"
}

game_stop() {
  kill "$GAME_PID" 2>/dev/null || true
  wait "$GAME_PID" 2>/dev/null || true
  GAME_PID=
}
