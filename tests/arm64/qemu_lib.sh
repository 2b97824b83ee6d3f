# shellcheck shell=bash
# Taken in by tests/x11/lib.sh (SAUCERS_PLATFORM_LIB): the window tests run
# the arm64 program under qemu-user, which binfmt_misc may not be there to
# start by itself. The game is started through qemu at once, not through
# SAUCERS_BIN (qemu_saucers.sh, for the tests that start it themselves), so
# that a preload given as LD_PRELOAD, an arm64 library too, reaches the
# game and not a shell on the way; qemu is static and passes it on. The
# process is qemu's, its id, status and windows the game's own.
: "${SAUCERS_ARM64_EXE:?SAUCERS_ARM64_EXE must name the arm64 saucers}"
GAME_EMULATOR=(qemu-aarch64-static -L /)
GAME_PROGRAM=$SAUCERS_ARM64_EXE

_spawn_game() {
  env SAUCERS_FPS=0 XDG_CONFIG_HOME="$WORK/config" "$@" "${GAME_EMULATOR[@]}" "$GAME_PROGRAM" "${GAME_ARGS[@]}" \
    >"$WORK/game.out" 2>&1 &
  GAME_PID=$!
}

# Emulated, the game draws about a tenth of the native frames a second, and
# fewer on a loaded machine: a wait in frames' time is four times longer.
SLOWDOWN=4

# Emulated, the window takes seconds to come, and longer on a loaded machine.
game_window() {
  window_of "$GAME_PID" 90
}
