#!/usr/bin/env bash
# The page's start: navigation to its first drawn frame, from the local
# server and from the service worker's cache with the network off,
# SAUCERS_BENCH_WEB_LOADS loads (7) of each, alternating; then on a slow
# network, 400 kbit/s and 400 ms (bench/web_slow_start.mjs): first frame and
# first paint against the page before it fetched its script and WebAssembly
# side by side (SAUCERS_BENCH_SLOW_BASELINE, built from its commit),
# SAUCERS_BENCH_SLOW_LOADS first visits (5) of each.
# shellcheck source=bench/lib.sh
source "$(dirname "$0")/../lib.sh"
loads=${SAUCERS_BENCH_WEB_LOADS:-7}
slow_loads=${SAUCERS_BENCH_SLOW_LOADS:-5}
# The last page that fetched its WebAssembly only once its script had come.
baseline=${SAUCERS_BENCH_SLOW_BASELINE:-f0619ff}
BENCH_AGAINST="the page of $baseline (slow network)"
node=("$bench_root/tests/web/node" --no-warnings)
read -r _ online online_min online_max _ cache cache_min cache_max _ _ _ steal < <(
  "${node[@]}" "$bench_root/bench/web_start.mjs" "$build/web/site" "$loads")
bench_figure "page start, online / from the worker's cache with the network off" "$online / $cache" \
  "ms to the first frame, medians of $loads alternating loads (min $online_min / $cache_min, max $online_max / $cache_max); files from 127.0.0.1, HTTP cache off; CPU steal $steal cores"
theirs=$("$bench_root/bench/web_baseline.sh" "$baseline" "$build/web-$baseline")
read -r _ bf bf_min bf_max _ af af_min af_max _ bp bp_min bp_max _ ap ap_min ap_max _ _ _ stolen < <(
  "${node[@]}" "$bench_root/bench/web_slow_start.mjs" "$theirs" "$build/web/site" "$slow_loads")
bench_figure "page start at 400 kbit/s and 400 ms, first frame: before / now" "$bf / $af" \
  "ms, medians of $slow_loads first visits each, alternating (min $bf_min / $af_min, max $bf_max / $af_max); CPU steal $stolen cores"
bench_figure "page start at 400 kbit/s and 400 ms, first paint with content: before / now" "$bp / $ap" \
  "ms, medians (min $bp_min / $ap_min, max $bp_max / $ap_max); now the first paint is the field saying that the game is loading"
bench_done
