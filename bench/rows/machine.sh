#!/usr/bin/env bash
# The machine the rows ran on: processor, cores, Mesa and its renderer under
# the rows' Xvfb, the date. The table's heading line.
# shellcheck source=bench/lib.sh
source "$(dirname "$0")/../lib.sh"
display_start "$BENCH_WORK"
cpu=$(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo)
renderer=$(glxinfo -B | awk -F': ' '/OpenGL renderer string/ { print $2 }')
mesa=$(glxinfo -B | grep -o 'Mesa [0-9][0-9.]*' | head -n1)
bench_figure "machine" "$cpu, $(nproc) cores" "$(uname -sr)"
bench_figure "renderer" "$mesa, $renderer" "Xvfb 1280x1024x24, one private server a row"
bench_figure "date" "$(date -u +%Y-%m-%dT%H:%MZ)" "the run's start"
bench_done
