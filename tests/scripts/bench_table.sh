#!/usr/bin/env bash
# The bench's own arithmetic and table: bench/lib.sh's medians, frame
# statistics and triangles of the frames measured, over small logs made up
# here; and bench/format_table.py over the JUnit report of a small CTest
# project whose rows print their lines through bench_done, fail, skip, or
# set up and print nothing.
set -euo pipefail
root=${1:?usage: bench_table.sh SOURCE_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
expect() {
  if [ "$2" != "$3" ]; then
    printf 'FAIL: %s: got "%s", expected "%s"\n' "$1" "$2" "$3" >&2
    failures=$((failures + 1))
  fi
}

# A swap log as the swap shim writes it (monotonic and real time in ns,
# after a "# loaded" line), one frame every 10 ms from 100 s, with one frame
# 50 ms late; and the draw counter's log of the same frames.
{
  echo "# loaded 1 100000000000"
  t=100000000000
  for k in $(seq 0 100); do
    [ "$k" -eq 60 ] && t=$((t + 40000000))
    echo "$t $t"
    t=$((t + 10000000))
  done
} >"$work/swaps"
awk '$1 != "#" { printf "draws 5 triangles %d\n", 1000 + (++k) }' "$work/swaps" >"$work/swaps.draws"

helpers=$(
  BENCH_BUILD=$work bash -c '
    source "$1/bench/lib.sh"
    printf "3\n1\n2\n" | bench_median
    printf "4\n1\n3\n2\n" | bench_median
    bench_frames "$2/swaps" 100.0 101.5
    bench_triangles "$2/swaps" 100.2 100.4
    bench_cores 100 150 10.0 12.0' _ "$root" "$work"
)
mapfile -t lines <<<"$helpers"
expect "median of three" "${lines[0]}" 2
expect "median of four" "${lines[1]}" 2.5
# 101 frames over 1.04 s; intervals of 10 ms but the one of 50.
expect "frames/s, p50, p99, max" "${lines[2]}" "96.15 10.00 10.00 50.00"
# The frames at 100.20 s to 100.40 s are the 21st to the 41st: the draw
# log's lines of the same number, whatever comes before the first swap.
expect "triangles of the frames measured" "${lines[3]}" 1031
expect "cores" "${lines[4]}" "$(awk -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.3f", 50 / hz / 2 }')"

cat >"$work/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.16)
project(rows NONE)
enable_testing()
set(row "BENCH_BUILD=$work BENCH_AGAINST=abc1234 bash -c")
add_test(NAME bench.baseline COMMAND sh -c "echo 'bench: building abc1234' >&2")
add_test(NAME bench.machine COMMAND sh -c "\${row} 'source $root/bench/lib.sh; bench_figure machine \"Some CPU, 2 cores\" Linux; bench_done'")
add_test(NAME bench.start COMMAND sh -c "\${row} 'source $root/bench/lib.sh; echo bench: measuring >&2; bench_figure \"launch: a | b\" \"70 / 50\" ms; bench_figure \"second\" 1.4 \"of the floor\"; bench_done'")
add_test(NAME bench.broken COMMAND sh -c "echo 'bench: no frame from the game'; exit 1")
add_test(NAME bench.windows COMMAND sh -c "echo 'no Wine here'; exit 77")
set_tests_properties(bench.windows PROPERTIES SKIP_RETURN_CODE 77)
CMAKE
cmake -S "$work" -B "$work/build" >/dev/null
ctest --test-dir "$work/build" --output-junit "$work/report.xml" >/dev/null 2>&1 || true
table=$(python3 "$root/bench/format_table.py" "$work/report.xml")
has() { grep -qF -- "$2" <<<"$table" || { printf 'FAIL: %s: no "%s" in\n%s\n' "$1" "$2" "$table" >&2; failures=$((failures + 1)); }; }
has "the machine as the heading" "machine: Some CPU, 2 cores (Linux)"
has "a figure, its bar kept out of the columns" "| launch: a \\| b | 70 / 50 | ms | abc1234 |"
has "the row's second figure" "| second | 1.4 | of the floor | abc1234 |"
has "a row that failed" "| bench.broken | failed | bench: no frame from the game |"
has "a row skipped" "| bench.windows | skipped | no Wine here |"
expect "rows in the table (two figures, a failure, a skip)" "$(grep -c '^| [^m-]' <<<"$table")" 4
if grep -q baseline <<<"$table"; then
  echo "FAIL: a setting-up step that printed no figures is in the table" >&2
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] || exit 1
echo "the bench's medians, frame figures, triangles and table are as expected"
