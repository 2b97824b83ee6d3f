#!/usr/bin/env bash
# scripts/skip-reasons over the JUnit report of a small CTest project whose
# tests skip in each way the suite's do (a status of 77 after a line
# starting SKIP, GoogleTest's skip), fail, pass, and skip without a word.
set -euo pipefail
root=${1:?usage: skip_reasons.sh SOURCE_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.16)
project(skips NONE)
enable_testing()
add_test(NAME web.firefox.sound COMMAND sh -c "echo 'opened the page'; echo 'SKIP in firefox: no <audio> & no device'; echo 'closed'; exit 77")
add_test(NAME unit.Font.Missing COMMAND sh -c "echo '[ RUN      ] Font.Missing'; echo 'font_test.cpp:12: Skipped'; echo 'no Times-metric font here'; echo; echo '[  SKIPPED ] Font.Missing (0 ms)'")
add_test(NAME quiet.skip COMMAND sh -c "exit 77")
add_test(NAME plain.fail COMMAND sh -c "echo 'SKIP is not the point here'; exit 1")
add_test(NAME plain.pass COMMAND sh -c "echo 'SKIP in words only'")
set_tests_properties(web.firefox.sound quiet.skip PROPERTIES SKIP_RETURN_CODE 77)
set_tests_properties(unit.Font.Missing PROPERTIES SKIP_REGULAR_EXPRESSION [==[\[  SKIPPED \]]==])
CMAKE
cmake -S "$work" -B "$work/build" >/dev/null
ctest --test-dir "$work/build" --output-junit "$work/report.xml" >/dev/null 2>&1 || true

got=$("$root/scripts/skip-reasons" "$work/report.xml")
expected="
Skipped, and why:
  web.firefox.sound: SKIP in firefox: no <audio> & no device
  unit.Font.Missing: no Times-metric font here
  quiet.skip: (no reason given)"
# The report keeps the order the tests ran in: compare as sets of lines.
if [ "$(sort <<<"$got")" != "$(sort <<<"$expected")" ]; then
  printf 'FAIL: skip-reasons printed:\n%s\nexpected:\n%s\n' "$got" "$expected" >&2
  exit 1
fi
echo "three skips, each with its reason; the failed and passed tests left out"

# Nothing skipped: nothing printed.
cat >"$work/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.16)
project(none NONE)
enable_testing()
add_test(NAME plain.pass COMMAND sh -c "echo fine")
CMAKE
rm -rf "$work/build"
cmake -S "$work" -B "$work/build" >/dev/null
ctest --test-dir "$work/build" --output-junit "$work/report.xml" >/dev/null
got=$("$root/scripts/skip-reasons" "$work/report.xml")
[ -z "$got" ] || { echo "FAIL: with no skip, skip-reasons printed: $got" >&2; exit 1; }
echo "no skips: nothing printed"
