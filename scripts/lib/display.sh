# A private X server, and the window of a program in it: shared by the
# real-window tests (tests/x11/lib.sh, and through it the sound, web,
# robustness and Windows tests), the benchmarks and the scripts that run the
# game without a display. Source it.
#
#   display_start DIR [WxH]
#                          a private Xvfb, 1280x1024 unless given, its
#                          display number and log in DIR; sets DISPLAY and
#                          XVFB_PID, returns 1 (saying why) if it never
#                          starts
#   display_stop           ends it, if it runs
#   window_of PID [SECONDS [FIND...]]
#                          prints the first window of process PID, polling
#                          for up to SECONDS (15); FIND, xdotool search's
#                          options, narrows the search; fails if PID ends
#                          or no window shows

XVFB_PID=${XVFB_PID:-}

# -noreset: by default the server resets whenever its last client leaves
# (each short xdotool or xwininfo call), and a program connecting just then
# is refused with "failed to open display".
display_start() {
  local dir=$1 size=${2:-1280x1024}
  rm -f "$dir/display"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/xvfb.log" &
  XVFB_PID=$!
  for _ in $(seq 200); do [ -s "$dir/display" ] && break; sleep 0.05; done
  if [ ! -s "$dir/display" ]; then
    echo "Xvfb did not start: $(cat "$dir/xvfb.log")" >&2
    return 1
  fi
  export DISPLAY=":$(head -n1 "$dir/display")"
}

display_stop() {
  if [ -n "$XVFB_PID" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=
  fi
}

window_of() {
  local pid=$1 seconds=${2:-15} wid
  shift $(($# < 2 ? $# : 2))
  local polls=$((seconds * 100))
  for _ in $(seq "$polls"); do
    wid=$(xdotool search --pid "$pid" "$@" 2>/dev/null | head -n1) || true
    if [ -n "$wid" ]; then
      echo "$wid"
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.01
  done
  return 1
}
