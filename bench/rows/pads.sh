#!/usr/bin/env bash
# Gamepads: one virtual pad plugged in (read every frame), SDL started with
# no pad, and SDL's start failed (pads off), all with the same preloaded
# library, at the default pace with the shots in view, sound off,
# interleaved; then launch to first swap with SDL's start and with it
# failed at once, SAUCERS_BENCH_STARTS launches (15) each.
# shellcheck source=bench/lib.sh
source "$(dirname "$0")/../lib.sh"
seconds=${SAUCERS_BENCH_PACE_SECONDS:-10}
starts=${SAUCERS_BENCH_STARTS:-15}
display_start "$BENCH_WORK"
pads=$build/bench/libsaucers_virtual_pad.so
shim_and_pads="$shim:$counter:$pads"
variant_env() {
  echo SAUCERS_SOUND=0 LD_PRELOAD="$shim_and_pads"
  case $1 in
    pad) echo SAUCERS_PADS=1 ;;
    none) echo SAUCERS_PADS=0 ;;
    off) echo SAUCERS_PAD_INIT=fail ;;
  esac
}
bench_play_each "$seconds" pad none off off none pad
bench_figure "default pace with a pad plugged in / SDL with no pad / SDL's start failed" \
  "$(bench_mean pad 1) / $(bench_mean none 1) / $(bench_mean off 1)" \
  "frames/s, means of 2 × $seconds s, shots in view, sound off; CPU $(bench_mean pad 3) / $(bench_mean none 3) / $(bench_mean off 3) cores; interval p99 $(bench_mean pad 2) / $(bench_mean none 2) / $(bench_mean off 2) ms"
for _ in $(seq "$starts"); do
  # shellcheck disable=SC2046 # the variant's settings are split on purpose
  bench_start_once $(variant_env none) >>"$BENCH_WORK/start-sdl"
  # shellcheck disable=SC2046
  bench_start_once $(variant_env off) >>"$BENCH_WORK/start-failed"
done
bench_figure "launch to first swap with SDL's start / with it failed at once" \
  "$(bench_median <"$BENCH_WORK/start-sdl") / $(bench_median <"$BENCH_WORK/start-failed")" \
  "ms, medians of $starts, interleaved, sound off; SDL starts once the first frame is shown"
bench_done
