#!/usr/bin/env bash
# scripts/play's first run tells one line for each step (the packages it
# installs, configuring, building, starting) and keeps what apt-get and the
# build print in a log; when a step fails it names the log and shows its
# end. apt-get, the build and the game stood in for, each as talkative as
# the real ones.
set -euo pipefail
source=${1:?usage: play_steps.sh SOURCE_DIR}
source "$(dirname "$0")/lib.sh"
copy_scripts "$source" scripts/play scripts/install-deps
build=$WORK/build

# Nothing is installed until apt-get installs it.
stand_in dpkg-query <<<$'#!/bin/sh\nfor p; do :; done\ngrep -qx "$p" "$INSTALLED" 2>/dev/null && echo "install ok installed"'
stand_in apt-get <<'STUB'
#!/bin/bash
case "$*" in
  *" -s "*) for i in $(seq 300); do echo "Inst lib$i (1.0 Debian:12)"; done ;;
  install*)
    for p in "$@"; do
      [[ $p == -* || $p == install ]] && continue
      echo "Selecting previously unselected package $p."
      echo "Unpacking $p (1.0) ..."
      echo "Setting up $p (1.0) ..."
      echo "$p" >>"$INSTALLED"
    done
    ;;
esac
STUB
stand_in cmake <<'STUB'
#!/bin/sh
if [ "$1" = --build ]; then
  for i in $(seq 200); do echo "[$i%] Building CXX object src/CMakeFiles/saucers.dir/file$i.cpp.o"; done
  if [ -n "${BUILD_FAILS:-}" ]; then
    echo "src/game/update.cpp:12:5: error: 'steps' was not declared in this scope" >&2
    exit 2
  fi
  mkdir -p "$2/src"
  printf '#!/bin/sh\necho "the game started with: $*"\n' >"$2/src/saucers"
  chmod +x "$2/src/saucers"
else
  for i in $(seq 40); do echo "-- Looking for thing $i - found"; done
fi
STUB

# run: sets status, out (standard output) and err.
run() {
  status=0
  out=$(PATH="$WORK/bin:$PATH" INSTALLED="$WORK/installed" SAUCERS_BUILD="$build" DISPLAY=:99 TMPDIR="$WORK" \
    "$WORK/root/scripts/play" --fullscreen 2>"$WORK/err") || status=$?
  err=$(cat "$WORK/err")
}

run
[ "$status" -eq 0 ] || fail "first run: status $status: $out $err"
expected="install-deps: installing 20 packages (300 with what they need):
play: configuring the build in $build
play: building the game
play: starting the game
the game started with: --fullscreen"
[ "$(sed 's/need): .*/need):/' <<<"$out")" = "$expected" ] || fail "first run printed:
$out
expected:
$expected"
[ -z "$err" ] || fail "first run: on stderr: $err"
for logged in 'Setting up freeglut3-dev' 'Looking for thing 40' 'Building CXX object .*file200'; do
  grep -q "$logged" "$build/play.log" || fail "'$logged' is not in the log"
done
echo "first run: one line a step, the tools' words in the log"

BUILD_FAILS=1 run
[ "$status" -ne 0 ] || fail "a failed build: status 0"
grep -q "building the game failed .*the full log is $build/play.log" <<<"$err" || fail "a failed build: the log is not named: $err"
grep -q "error: 'steps' was not declared" <<<"$err" || fail "a failed build: the error is not shown: $err"
! grep -q 'starting' <<<"$out" || fail "a failed build: the game was started: $out"
[ "$(wc -l <<<"$err")" -le 20 ] || fail "a failed build: $(wc -l <<<"$err") lines on stderr"
echo "a failed build: its log named and its end shown"
