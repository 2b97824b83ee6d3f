#!/usr/bin/env bash
# Sound on a device that mixes in real time (OpenAL Soft's wave driver,
# writing a file) against sound off, at the default pace with the shots in
# view (a volley every few frames, each heard), in the order on, off, off,
# on; then launch to first swap with sound on, off and with no device,
# SAUCERS_BENCH_STARTS launches (15) each, interleaved.
# shellcheck source=bench/lib.sh
source "$(dirname "$0")/../lib.sh"
seconds=${SAUCERS_BENCH_PACE_SECONDS:-10}
starts=${SAUCERS_BENCH_STARTS:-15}
display_start "$BENCH_WORK"
printf '[general]\ndrivers = wave\n[wave]\nfile = %s\n' "$BENCH_WORK/sound.wav" >"$BENCH_WORK/wave.conf"
# "none" is an ALSA device no machine has.
printf '[general]\ndrivers = alsa\n[alsa]\ndevice = saucers-no-such-device\n' >"$BENCH_WORK/none.conf"
variant_env() {
  case $1 in
    on) echo ALSOFT_CONF="$BENCH_WORK/wave.conf" ALSOFT_DRIVERS=wave ;;
    off) echo SAUCERS_SOUND=0 ;;
    none) echo ALSOFT_CONF="$BENCH_WORK/none.conf" ;;
  esac
}
bench_play_each "$seconds" on off off on
bench_figure "default pace, sound on (wave driver) / off, shots in view" "$(bench_mean on 1) / $(bench_mean off 1)" \
  "frames/s, means of 2 × $seconds s; interval p99 $(bench_mean on 2) / $(bench_mean off 2) ms; CPU $(bench_mean on 3) / $(bench_mean off 3) cores, the mixer's thread included"
for _ in $(seq "$starts"); do
  for variant in on off none; do
    # shellcheck disable=SC2046 # the variant's settings are split on purpose
    bench_start_once $(variant_env "$variant") >>"$BENCH_WORK/start-$variant"
  done
done
bench_figure "launch to first swap, sound on / off / no device" \
  "$(bench_median <"$BENCH_WORK/start-on") / $(bench_median <"$BENCH_WORK/start-off") / $(bench_median <"$BENCH_WORK/start-none")" \
  "ms, medians of $starts, interleaved; on $(bench_spread "$BENCH_WORK/start-on")"
bench_done
