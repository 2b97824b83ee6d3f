#!/usr/bin/env bash
# The Windows program under Wine beside the earlier build's, the Linux
# program and the bare Win32 program (bench/bare_win32.cpp), in one private Xvfb on Mesa's
# llvmpipe, each measurement interleaved: frames/s at the default pace and
# unpaced, counted by Mesa's own HUD into files (GALLIUM_HUD_DUMP_DIR, the
# same for all), with the shots in view, CPU at the default pace, and launch
# to the first drawn frame (polled, about 20 ms apart); then the files'
# sizes. SAUCERS_BENCH_WINDOWS_SECONDS (10) per measurement,
# SAUCERS_BENCH_WINDOWS_STARTS (10) launches of each.
# shellcheck source=bench/lib.sh
source "$(dirname "$0")/../lib.sh"
seconds=${SAUCERS_BENCH_WINDOWS_SECONDS:-10}
starts=${SAUCERS_BENCH_WINDOWS_STARTS:-10}
windows=$build/windows
exe=$windows/saucers.exe
bare=$windows/saucers_bare_win32.exe
before=$build/baseline/windows/saucers.exe
BENCH_AGAINST="$(cat "$build/baseline/commit"); the Linux build; the bare Win32 program"
export WINEPREFIX=$build/wine-prefix WINEDEBUG=-all WINEDLLOVERRIDES="winedbg.exe=d;mscoree=d;mshtml=d"
display_start "$BENCH_WORK" 1600x1000
wine_cleanup() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  bench_cleanup
}
trap wine_cleanup EXIT

run() {
  local target=$1
  shift
  case $target in
    linux) env "$@" "$game" >/dev/null 2>&1 & ;;
    windows) env "$@" wine "$exe" >/dev/null 2>&1 & ;;
    before) env "$@" wine "$before" >/dev/null 2>&1 & ;;
    bare) env "$@" wine "$bare" ${bare_loop:+loop} >/dev/null 2>&1 & ;;
  esac
  bench_pid=$!
}
# Wine's processes take no signal from outside as an end: the bench's own
# prefix's server ends them.
stop() {
  kill "$bench_pid" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  wait "$bench_pid" 2>/dev/null || true
  bench_pid=
}

# Mean frames/s of the HUD's whole seconds after the first two, and the
# process's CPU over them: sets fps and cores. The game's shots are kept in
# view by a volley every 10 frames at the pace asked for, 60 or unpaced as
# measured by the HUD's first second.
measure() {
  local target=$1 fps_setting=$2 dir=$BENCH_WORK/hud-$RANDOM
  mkdir "$dir"
  run "$target" SAUCERS_SOUND=0 ${fps_setting:+SAUCERS_FPS=$fps_setting} \
    GALLIUM_HUD=fps GALLIUM_HUD_PERIOD=1 GALLIUM_HUD_DUMP_DIR="$dir"
  local window="" refire=""
  if [ "$target" != bare ]; then
    for _ in $(seq 500); do
      window=$(xdotool search --onlyvisible --pid "$bench_pid" --name '^Saucers$' 2>/dev/null | head -n1) || true
      [ -n "$window" ] && break
      sleep 0.02
    done
  fi
  sleep 2
  if [ -n "$window" ]; then
    local rate delay
    rate=$(awk 'END { print $1 + 0 }' "$dir/fps" 2>/dev/null || echo 60)
    delay=$(awk -v f="$rate" -v n="$bench_shots_frames" 'BEGIN { d = f > 0 ? 1000 * n / f : 160; print int(d < 10 ? 10 : d) }')
    xdotool key --window "$window" --repeat 15 --delay 5 Left 2>/dev/null || true
    xdotool key --window "$window" --repeat $((seconds * 1000 / delay + 2)) --repeat-delay "$delay" space 2>/dev/null &
    refire=$!
  fi
  local from ticks_from
  from=$EPOCHREALTIME
  ticks_from=$(bench_cpu "$bench_pid")
  sleep "$seconds"
  cores=$(bench_cores "$ticks_from" "$(bench_cpu "$bench_pid")" "$from" "$EPOCHREALTIME")
  [ -z "$refire" ] || { kill "$refire" 2>/dev/null; wait "$refire" 2>/dev/null; } || true
  stop
  fps=$(awk 'NR > 2 { sum += $1; n++ } END { printf "%.1f", n ? sum / n : 0 }' "$dir/fps")
}

# Something drawn: the window's brightest pixel well above black.
lit() {
  local brightest
  brightest=$(import -window "$1" -colorspace gray -format '%[fx:maxima]' info: 2>/dev/null) || return 1
  awk -v b="$brightest" 'BEGIN { exit !(b > 0.4) }'
}

first_frame_ms() {
  local target=$1 launched window
  launched=$EPOCHREALTIME
  run "$target" SAUCERS_SOUND=0
  for _ in $(seq 1500); do
    window=$(xdotool search --onlyvisible --pid "$bench_pid" --name '^Saucers$' 2>/dev/null | head -n1) || true
    if [ -n "$window" ] && lit "$window"; then
      break
    fi
    sleep 0.02
  done
  awk -v t0="$launched" -v t1="$EPOCHREALTIME" 'BEGIN { printf "%.0f\n", (t1 - t0) * 1000 }'
  stop
}

declare -A total_fps total_cores
for round in 1 2; do
  for pace in default unpaced; do
    for target in linux before windows bare; do
      # The bare program idles after its frame: only its unpaced loop counts.
      [ "$target" = bare ] && [ "$pace" = default ] && continue
      bare_loop=1
      say "round $round: $target, $pace"
      measure "$target" "$([ "$pace" = unpaced ] && echo 0)"
      total_fps[$target.$pace]=$(awk -v a="${total_fps[$target.$pace]:-0}" -v b="$fps" 'BEGIN { print a + b }')
      total_cores[$target.$pace]=$(awk -v a="${total_cores[$target.$pace]:-0}" -v b="$cores" 'BEGIN { print a + b }')
    done
  done
done
bare_loop=
mean() { awk -v a="$1" 'BEGIN { printf "%.2f", a / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

say "start-up, $starts launches of each, alternating"
for _ in $(seq "$starts"); do
  for target in linux before windows bare; do
    first_frame_ms "$target" >>"$BENCH_WORK/$target-starts"
  done
done

lf=$(mean "${total_fps[linux.default]}")
wf=$(mean "${total_fps[windows.default]}")
lc=$(mean "${total_cores[linux.default]}")
wc=$(mean "${total_cores[windows.default]}")
bc=$(mean "${total_cores[before.default]}")
bench_figure "Windows build under Wine / Linux build, default pace" "$wf / $lf" \
  "frames/s (Mesa's HUD, means of 2 × $seconds s), shots in view; CPU $wc / $lc cores of the game's process, ratio $(ratio "$wc" "$lc"); the earlier Windows build $(mean "${total_fps[before.default]}") frames/s, $bc cores"
lu=$(mean "${total_fps[linux.unpaced]}")
wu=$(mean "${total_fps[windows.unpaced]}")
bu=$(mean "${total_fps[bare.unpaced]}")
bench_figure "unpaced: Windows build under Wine / Linux build / the bare Win32 program's clear and swap" \
  "$wu / $lu / $bu" "frames/s (Mesa's HUD, means of 2 × $seconds s), shots in view; Windows / Linux $(ratio "$wu" "$lu"), Windows / its floor $(ratio "$wu" "$bu"); the earlier Windows build $(mean "${total_fps[before.unpaced]}")"
ws=$(bench_median <"$BENCH_WORK/windows-starts")
bs=$(bench_median <"$BENCH_WORK/bare-starts")
before_start=$(bench_median <"$BENCH_WORK/before-starts")
bench_figure "launch to first drawn frame: Windows build under Wine / the bare Win32 program / Linux build" \
  "$ws / $bs / $(bench_median <"$BENCH_WORK/linux-starts")" \
  "ms, medians of $starts, polled, interleaved; Windows / its floor $(ratio "$ws" "$bs"); Windows $(bench_spread "$BENCH_WORK/windows-starts"); the earlier Windows build $before_start, $(ratio "$before_start" "$bs") × the floor"
bench_figure "saucers.exe, the zip and the installer" \
  "$(stat -c %s "$windows/package/Saucers/saucers.exe") / $(stat -c %s "$windows"/saucers-*-windows.zip) / $(stat -c %s "$windows"/saucers-*-setup.exe)" \
  "bytes, the program stripped as shipped ($(stat -c %s "$exe") as linked)"
bench_done
