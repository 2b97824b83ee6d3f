# Taken in by tests/x11/lib.sh (SAUCERS_PLATFORM_LIB): the window tests
# run the Windows program under Wine. SAUCERS_BIN is wine_saucers.sh. Wine's
# window is the one of the game's process that shows; the wine server of
# the test's own prefix is ended with the test.
: "${WINEPREFIX:?WINEPREFIX must name the Wine prefix of the tests}"
export WINEDEBUG=-all
# A crash then exits at once instead of opening a dialog nobody answers.
export WINEDLLOVERRIDES="winedbg.exe=d;mscoree=d;mshtml=d"

# The player's settings folder, %APPDATA%\saucers, is the test's own
# $WORK/config/saucers, where the window tests write settings.conf.
_roaming=$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming
mkdir -p "$_roaming" "$WORK/config"
rm -rf "$_roaming/saucers"
ln -s "$WORK/config/saucers" "$_roaming/saucers"
# As the game names it in its lines.
SETTINGS_FILE_SHOWN="C:\\users\\$(id -un)\\AppData\\Roaming\\saucers\\settings.conf"

# Called by _cleanup, however a test sets its trap: Wine's processes end
# while their X server still runs, and none is left for the next test, which
# would otherwise join this one's session (its desktop, its screen's size).
platform_cleanup() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  rm -f "$_roaming/saucers"
}

game_window() {
  window_of "$GAME_PID" 15 --onlyvisible --name '^Saucers$'
}

# Wine keeps the player's settings in its prefix, linked to the test's.
_spawn_game() {
  env SAUCERS_FPS=0 "$@" "$SAUCERS_BIN" "${GAME_ARGS[@]}" >"$WORK/game.out" 2>&1 &
  GAME_PID=$!
}

# The key stays down in the X server if the window goes before its release,
# and would end the next program at once.
game_keys() {
  local status=0
  xdotool key --window "$WID" "$@" || status=$?
  xdotool keyup "$@" 2>/dev/null || true
  return "$status"
}

# Wine hears of a screen changed by xrandr in its own time, and a window that
# asks before then is told the old size: wait until a Windows program sees
# the new one.
_wine_screen_is() {
  [ "$(wine "$SAUCERS_WINDOWS_BUILD/tests/windows/screen_size.exe" 2>/dev/null | tr -d '\r')" = "$1" ]
}
screen_changed() {
  wait_for _wine_screen_is "$1" || fail "Wine never saw the screen at $1"
}
