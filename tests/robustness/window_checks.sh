# shellcheck shell=bash disable=SC2034
# Checks shared by the robustness window scripts; source after ../x11/lib.sh.
#
# Leak checking is off: at exit the sanitizer reports blocks that the GL
# driver still holds after it has been unloaded, which no suppression can name.
# Sanitizer errors exit with a status of their own, apart from Xlib's 1.
# A test may preload a library of its own ahead of the sanitizer's runtime.
sanitizer_exit=99
sanitizer_env=("ASAN_OPTIONS=detect_leaks=0:exitcode=$sanitizer_exit:verify_asan_link_order=0"
  "UBSAN_OPTIONS=exitcode=$sanitizer_exit:print_stacktrace=1")

game_alive() {
  local state
  state=$(ps -o stat= -p "$GAME_PID" 2>/dev/null) && [[ $state != Z* ]]
}

# Waits up to $1 seconds for the game to end; sets STATUS to its exit status.
# Not for $(...): only this shell can wait for the game.
STATUS=
game_end() {
  for _ in $(seq $(($1 * 10))); do game_alive || break; sleep 0.1; done
  game_alive && fail "the game still runs $1 s later"
  STATUS=0
  game_wait || STATUS=$?
}

# Fails on an end by a signal or a sanitizer, or a sanitizer report in $1.
expect_no_crash() {
  local status=$1 log=$2
  if grep -qE 'Sanitizer|runtime error' "$log"; then
    fail "sanitizer report (status $status): $(head -n 40 "$log")"
  fi
  [ "$status" -lt 128 ] || fail "ended by signal $((status - 128)): $(tail -n 20 "$log")"
  [ "$status" -ne "$sanitizer_exit" ] || fail "sanitizer exit status: $(tail -n 20 "$log")"
}

# Two screenshots of the fleet's part of the window a moment apart must
# differ: the fleet marches. The cannon's part is left out, as keys still
# queued in the X server can move it.
fleet_band=1280x440+0+0
expect_redrawing() {
  screenshot "$WORK/before.png"
  sleep 0.5
  screenshot "$WORK/after.png"
  local changed
  changed=$(compare -metric AE "$WORK/before.png[$fleet_band]" "$WORK/after.png[$fleet_band]" null: 2>&1) || true
  [[ $changed =~ ^[0-9]+$ ]] || fail "compare failed: $changed"
  [ "$changed" -gt 0 ] || fail "the fleet did not move in 0.5 s"
}
