#!/usr/bin/env bash
# The window system closes the game's window one way or another ($1):
#   delete   WM_DELETE_WINDOW, as a window manager's close button; must exit 0
#   destroy  XDestroyWindow (xdotool windowclose)
#   kill     XKillClient (xdotool windowkill)
#   hidden   XDestroyWindow of an unmapped window: freeglut stops drawing to
#            it and would never notice; the game must, and exit 0
# Each must end the process, and none by a crash or a sanitizer error.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
: "${SEND_CLOSE_BIN:?SEND_CLOSE_BIN must name the send_close helper}"
method=${1:?usage: window_close.sh delete|destroy|kill|hidden}
source "$here/../window/lib.sh"
source "$here/window_checks.sh"

xvfb_start
game_start "${sanitizer_env[@]}"
game_keys d space Left 2>/dev/null
case $method in
  delete) "$SEND_CLOSE_BIN" "$WID" ;;
  destroy) xdotool windowclose "$WID" ;;
  kill) xdotool windowkill "$WID" ;;
  hidden) xdotool windowunmap "$WID"; sleep 0.3; xdotool windowclose "$WID" ;;
  *) fail "unknown method $method" ;;
esac
game_end 10
echo "$method: exit status $STATUS"
sed -n 1,5p "$WORK/game.out"
expect_no_crash "$STATUS" "$WORK/game.out"
if [ "$method" = delete ] || [ "$method" = hidden ]; then
  [ "$STATUS" -eq 0 ] || fail "closing the window ended the game with status $STATUS"
fi
