#!/usr/bin/env bash
# The window system closes the game's window one way or another ($1):
#   delete   WM_DELETE_WINDOW, as a window manager's close button; must exit 0
#   destroy  XDestroyWindow (xdotool windowclose)
#   kill     XKillClient (xdotool windowkill)
#   hidden   XDestroyWindow of an unmapped window: freeglut stops drawing to
#            it and would never notice; the game must, and exit 0
#   frozen   the window unmapped and destroyed while the game is stopped
#            (SIGSTOP), then let go on: the frame it was drawing ends in a
#            request for a window that is gone, an X error, which is the
#            window closed all the same
#   server   the X server killed
# Each must end the process, and none by a crash or a sanitizer error; a
# closed window with status 0. A lost connection (kill, server) ends it with
# status 1 and one line saying so, with no word from what the dead
# connection touches on the way out.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
: "${SEND_CLOSE_BIN:?SEND_CLOSE_BIN must name the send_close helper}"
method=${1:?usage: window_close.sh delete|destroy|kill|hidden|frozen|server}
source "$here/../x11/lib.sh"
source "$here/window_checks.sh"

xvfb_start
# Sound off: without a device the game says so in a line of its own.
game_start "${sanitizer_env[@]}" SAUCERS_SOUND=0
game_keys d space Left 2>/dev/null
# The game's writes to a dead connection must fail, not raise SIGPIPE: an
# end by that signal is silent, and comes only when the kill meets a write.
case $method in
  kill | server)
    ignored=$(awk '$1 == "SigIgn:" { print $2 }' "/proc/$GAME_PID/status")
    (((16#$ignored >> 12) & 1)) || fail "SIGPIPE would end the game (ignored signals: $ignored)"
    ;;
esac
case $method in
  delete) "$SEND_CLOSE_BIN" "$WID" ;;
  destroy) xdotool windowclose "$WID" ;;
  kill) xdotool windowkill "$WID" ;;
  hidden) xdotool windowunmap "$WID"; sleep 0.3; xdotool windowclose "$WID" ;;
  frozen)
    game_freeze
    xdotool windowunmap "$WID"
    xdotool windowclose "$WID"
    sleep 0.2
    game_thaw
    ;;
  server) kill "$XVFB_PID"; wait "$XVFB_PID" 2>/dev/null || true; XVFB_PID= ;;
  *) fail "unknown method $method" ;;
esac
game_end 10
echo "$method: exit status $STATUS"
sed -n 1,5p "$WORK/game.out"
expect_no_crash "$STATUS" "$WORK/game.out"
case $method in
  delete | destroy | hidden | frozen) [ "$STATUS" -eq 0 ] || fail "closing the window ended the game with status $STATUS" ;;
  kill | server)
    [ "$STATUS" -eq 1 ] || fail "the lost connection ended the game with status $STATUS"
    [ "$(wc -l <"$WORK/game.out")" -eq 1 ] &&
      grep -qx 'saucers: lost the connection to the X server :[0-9]*' "$WORK/game.out" ||
      fail "the lost connection printed: $(cat "$WORK/game.out")"
    ;;
esac
