#!/usr/bin/env bash
# A sound device that hangs, as a hung sound server does: the wave driver
# writing to a FIFO. Where it hangs is $1:
#   open   nobody reads the FIFO, so the device's open never returns
#   play   a reader takes the sound for a moment and then stops, so the
#          device's writes, and with them its close, wait for ever
# The game plays on, and each way of ending it ($2) still ends the process
# at once, without the libraries' clean-up running under the stuck thread:
#   escape  Escape: status 0
#   close   WM_DELETE_WINDOW, as a window manager's close button: status 0
#   server  the X server killed: status 1 and its one line
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
stage=${1:?usage: stuck_device.sh open|play escape|close|server}
method=${2:?usage: stuck_device.sh open|play escape|close|server}
source "$here/../x11/lib.sh"
source "$here/../robustness/window_checks.sh"
: "${SEND_CLOSE_BIN:?SEND_CLOSE_BIN must name the send_close helper}"
: "${SAUCERS_EXIT_MARKER_LIB:?SAUCERS_EXIT_MARKER_LIB must name the exit marker library}"

# A hung process never ends; one that ends does so within half a second.
end_seconds=5

fifo=$WORK/device.fifo
mkfifo "$fifo"
printf '[general]\ndrivers = wave\n[wave]\nfile = %s\n' "$fifo" >"$WORK/stuck.conf"
READER_PID=
trap '[ -z "$READER_PID" ] || kill -KILL "$READER_PID" 2>/dev/null || true; _cleanup' EXIT

# The open for writing waits for a reader: while it waits, no file
# descriptor of the game names the FIFO.
fifo_open() { ls -l "/proc/$GAME_PID/fd" 2>/dev/null | grep -qF "$fifo"; }
# A thread of the game waits in the kernel's pipe write.
writer_blocked() { cat "/proc/$GAME_PID/task/"*/wchan 2>/dev/null | grep -q pipe_write; }

xvfb_start
if [ "$stage" = play ]; then
  cat "$fifo" >/dev/null &
  READER_PID=$!
fi
marker=$WORK/clean-up.ran
game_start "${sanitizer_env[@]}" LD_PRELOAD="$SAUCERS_EXIT_MARKER_LIB" SAUCERS_EXIT_MARKER="$marker" \
  "ALSOFT_CONF=$WORK/stuck.conf" ALSOFT_DRIVERS=wave SAUCERS_FPS=60
wait_for window_drawn "$WORK/shot.ppm" || fail "nothing drawn"
case $stage in
  open)
    sleep 0.5
    fifo_open && fail "the device's open returned: the FIFO is open"
    ;;
  play)
    wait_for fifo_open || fail "the device never opened"
    kill -STOP "$READER_PID"
    wait_for writer_blocked || fail "the device's writes do not wait"
    ;;
  *) fail "unknown stage $stage" ;;
esac
game_keys space d 2>/dev/null
sleep 0.3
game_alive || fail "the game ended: $(cat "$WORK/game.out")"

started=$EPOCHREALTIME
case $method in
  escape) game_keys Escape 2>/dev/null || true ;;
  close) "$SEND_CLOSE_BIN" "$WID" ;;
  server)
    kill "$XVFB_PID"
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=
    ;;
  *) fail "unknown method $method" ;;
esac
game_end "$end_seconds"
took=$(awk -v a="$started" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.2f", b - a }')
echo "$method with the device stuck in $stage: exit status $STATUS after $took s"
expect_no_crash "$STATUS" "$WORK/game.out"
[ ! -e "$marker" ] || fail "exit ran the libraries' clean-up with the device's thread stuck in $stage"
case $method in
  escape | close)
    [ "$STATUS" -eq 0 ] || fail "exit status $STATUS: $(cat "$WORK/game.out")"
    [ ! -s "$WORK/game.out" ] || fail "stderr: $(cat "$WORK/game.out")"
    ;;
  server)
    [ "$STATUS" -eq 1 ] || fail "exit status $STATUS: $(cat "$WORK/game.out")"
    [ "$(wc -l <"$WORK/game.out")" -eq 1 ] && grep -q 'lost the connection to the X server' "$WORK/game.out" ||
      fail "stderr: $(cat "$WORK/game.out")"
    ;;
esac
