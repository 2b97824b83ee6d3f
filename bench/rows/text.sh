#!/usr/bin/env bash
# The line of text from the font against GLUT's bitmap, in a window of
# another size than the usual (1280x1000: the score's digits 20 pixels
# tall), where a fontconfig that knows no font keeps the bitmap: unpaced
# with the shots in view, interleaved; and the start, whose first frame
# finds the font and rasterises it.
# shellcheck source=bench/lib.sh
source "$(dirname "$0")/../lib.sh"
seconds=${SAUCERS_BENCH_PACE_SECONDS:-10}
starts=${SAUCERS_BENCH_STARTS:-15}
display_start "$BENCH_WORK"
printf '<?xml version="1.0"?>\n<fontconfig><cachedir>%s</cachedir></fontconfig>\n' "$BENCH_WORK/fc-cache" \
  >"$BENCH_WORK/no-fonts.conf"
# Unpaced while played; started at the default pace.
unpaced=true
variant_env() {
  echo SAUCERS_SOUND=0
  ! $unpaced || echo SAUCERS_FPS=0
  [ "$1" != bitmap ] || echo FONTCONFIG_FILE="$BENCH_WORK/no-fonts.conf"
}
bench_program=("$game" -geometry 1280x1000+0+0)
bench_play_each "$seconds" font bitmap bitmap font
unpaced=false
bench_figure "unpaced at 1280x1000, the score from the font / GLUT's bitmap" \
  "$(bench_mean font 1) / $(bench_mean bitmap 1)" \
  "frames/s, means of 2 × $seconds s, shots in view; CPU $(bench_mean font 3) / $(bench_mean bitmap 3) cores"
for _ in $(seq "$starts"); do
  for variant in font bitmap; do
    # shellcheck disable=SC2046 # the variant's settings are split on purpose
    bench_start_once $(variant_env "$variant") >>"$BENCH_WORK/start-$variant"
  done
done
bench_figure "launch to first swap at 1280x1000, the font found and rasterised / the bitmap" \
  "$(bench_median <"$BENCH_WORK/start-font") / $(bench_median <"$BENCH_WORK/start-bitmap")" \
  "ms, medians of $starts, interleaved"
bench_done
