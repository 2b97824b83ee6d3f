# Sourced by the packaging checks: a scratch directory removed on exit and a
# way to record every failed check before failing once at the end.
set -euo pipefail

WORK=$(mktemp -d "${TMPDIR:-/tmp}/saucers-packaging.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
FAILURES=0

bad() {
  echo "FAIL: $*" >&2
  FAILURES=$((FAILURES + 1))
}

# expect_eq WHAT ACTUAL EXPECTED
expect_eq() {
  [ "$2" = "$3" ] || bad "$1: got '$2', expected '$3'"
}

finish() {
  if [ "$FAILURES" -ne 0 ]; then
    echo "$FAILURES check(s) failed" >&2
    exit 1
  fi
  echo "all checks passed"
}

# A cross-built program runs under the emulator that SAUCERS_EMULATOR names
# with its arguments ("qemu-aarch64-static -L /"), a native one directly.
read -r -a emulator <<<"${SAUCERS_EMULATOR:-}"

# The installed program must load its libraries and get as far as asking
# for a display: without one freeglut names the problem and exits with 1.
check_runs_without_display() {
  local binary=$1 status=0
  env -u DISPLAY "${emulator[@]}" "$binary" >"$WORK/run.out" 2>&1 </dev/null || status=$?
  expect_eq "exit status of $binary without a display" "$status" 1
  grep -q "failed to open display" "$WORK/run.out" ||
    bad "$binary without a display did not report it: $(head -c 400 "$WORK/run.out")"
}
