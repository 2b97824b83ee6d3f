#!/usr/bin/env bash
# What scripts/test installs for the tests it is asked to run: every label
# of this build is a task of scripts/install-deps, and a choice of tests
# installs what its labels need and nothing more (the real-window tests no
# browser and no npm, one engine's tests no other engine, the rules and
# support tests no X server). Debian's packages and npm stood in for.
set -euo pipefail
source=${1:?usage: test_tasks.sh SOURCE_DIR BUILD_DIR}
build=${2:?usage: test_tasks.sh SOURCE_DIR BUILD_DIR}
source "$(dirname "$0")/lib.sh"
copy_scripts "$source" scripts/install-deps scripts/lib/test-tasks tests/web/node tests/web/package.json \
  tests/web/package-lock.json tests/web/runtime/package.json tests/web/runtime/package-lock.json

# Everything is installed; each package asked about, and each npm run, is
# written down. Node is recent enough for the drivers.
stand_in dpkg-query <<<$'#!/bin/sh\nfor p; do :; done\necho "$p" >>"$ASKED"\necho "install ok installed"'
stand_in npm <<<$'#!/bin/sh\necho "npm $*" >>"$NPM_CALLS"\nmkdir -p node_modules'
stand_in node <<<$'#!/bin/sh\ncase "$*" in *execPath*) echo "$0" ;; --version) echo v20.20.2 ;; *) echo 20 ;; esac'
export ASKED=$WORK/asked NPM_CALLS=$WORK/npm

# install_for TASK...: sets status, out, asked (one package a line) and npm.
install_for() {
  : >"$ASKED"
  : >"$NPM_CALLS"
  rm -rf "$WORK/root/tests/web/node_modules"
  status=0
  out=$(PATH="$WORK/bin:$PATH" TMPDIR="$WORK" "$WORK/root/scripts/install-deps" "$@" 2>&1) || status=$?
  asked=$(sort -u "$ASKED")
  npm=$(cat "$NPM_CALLS")
}

mapfile -t labels < <(ctest --test-dir "$build" --print-labels | sed -n 's/^  //p')
[ "${#labels[@]}" -gt 0 ] || fail "the build has no labels"
for label in "${labels[@]}"; do
  install_for "test:$label"
  [ "$status" -eq 0 ] || fail "label $label: install-deps test:$label failed: $out"
done
echo "each of the build's labels is a task: ${labels[*]}"

# CTEST-ARGUMENTS | packages that must be asked about | that must not | npm (yes/no)
cases=(
  # A label is a regular expression: window is also in windows.
  "-L window|xvfb xdotool openbox wine|chromium firefox-esr webkit2gtk-driver emscripten|no"
  "-L ^window\$|xvfb xdotool openbox|chromium firefox-esr webkit2gtk-driver emscripten wine nsis|no"
  "-L web.firefox|firefox-esr emscripten xvfb gdb|chromium webkit2gtk-driver wine|yes"
  "-L windows|wine nsis g++-mingw-w64-x86-64-posix xvfb sox|chromium emscripten|no"
  "-L arm64|crossbuild-essential-arm64 qemu-user-static libsdl2-dev:arm64 lintian xvfb openbox|chromium emscripten wine|no"
  "-LE .|googletest libgtest-dev fonts-liberation|xvfb xdotool chromium wine|no"
)
for case in "${cases[@]}"; do
  IFS='|' read -r selection wanted unwanted uses_npm <<<"$case"
  read -ra arguments <<<"$selection"
  mapfile -t tasks < <("$WORK/root/scripts/lib/test-tasks" "$build" "${arguments[@]}")
  install_for test:build "${tasks[@]}"
  [ "$status" -eq 0 ] || fail "$selection: install-deps failed: $out"
  for pkg in $wanted; do
    grep -qx "$pkg" <<<"$asked" || fail "$selection (tasks ${tasks[*]}): $pkg not installed"
  done
  for pkg in $unwanted; do
    ! grep -qx "$pkg" <<<"$asked" || fail "$selection (tasks ${tasks[*]}): $pkg installed"
  done
  if [ "$uses_npm" = yes ]; then
    [ -n "$npm" ] || fail "$selection: the browser drivers were not installed"
  else
    [ -z "$npm" ] || fail "$selection: npm ran: $npm"
  fi
  echo "$selection: ${tasks[*]:-no label}, installing only what they need"
done
