#!/usr/bin/env bash
# scripts/test asks CTest for its JUnit report, which holds the skipped
# tests' reasons, on every run: its check of CTest's help must not lose to
# SIGPIPE, as a grep -q that stops reading would under pipefail about one
# time in six. CTest's real help, many runs; the build and the tests stood in.
set -euo pipefail
source=${1:?usage: test_junit.sh SOURCE_DIR}
source "$(dirname "$0")/lib.sh"
copy_scripts "$source" scripts/test scripts/skip-reasons scripts/lib/test-tasks
printf '#!/bin/sh\n' >"$WORK/root/scripts/install-deps"
chmod +x "$WORK/root/scripts/install-deps"

stand_in cmake <<<$'#!/bin/sh\nexit 0'
real_ctest=$(command -v ctest) || fail "no ctest on PATH"
# The run writes a report with one test skipped, saying why, when asked to.
stand_in ctest <<STUB
#!/usr/bin/env bash
case " \$* " in
  *" --help "*) exec "$real_ctest" --help ;;
  *" -N "*) exit 0 ;;
esac
while [ \$# -gt 0 ]; do
  if [ "\$1" = --output-junit ]; then
    mkdir -p "\$(dirname "\$2")"
    cat >"\$2" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<testsuite name="stand-in" tests="1" failures="0" disabled="0" skipped="1">
  <testcase name="window.pad.table" classname="window.pad.table" time="0.1" status="notrun">
    <skipped message="Skipped"/>
    <system-out>SKIP no uinput here</system-out>
  </testcase>
</testsuite>
XML
  fi
  shift
done
STUB

runs=40
lost=0
for _ in $(seq "$runs"); do
  out=$(PATH="$WORK/bin:$PATH" SAUCERS_TEST_BUILD="$WORK/build" "$WORK/root/scripts/test" 2>&1) ||
    fail "scripts/test failed: $out"
  grep -q 'window.pad.table: SKIP no uinput here' <<<"$out" || lost=$((lost + 1))
done
[ "$lost" -eq 0 ] || fail "the skipped tests' reasons were lost in $lost of $runs runs"
echo "the skipped test's reason printed in each of $runs runs"
