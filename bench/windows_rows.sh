#!/usr/bin/env bash
# The Windows build's rows of the benchmark table: saucers.exe under Wine
# against the Linux program built beside it, in one private Xvfb on Mesa's
# llvmpipe, each measurement interleaved (Linux, Windows, twice): frames/s
# at the default pace and unpaced, counted by Mesa's own HUD into files
# (GALLIUM_HUD_DUMP_DIR, the same for both), CPU at the default pace, and
# start-up to the first drawn frame (polled, about 20 ms apart); then the
# files' sizes.
# Usage: bench/windows_rows.sh BUILD_DIR LINUX_GAME   prints markdown rows
# on stdout, progress on stderr. SAUCERS_BENCH_WINDOWS_SECONDS: seconds per
# measurement; SAUCERS_BENCH_WINDOWS_STARTS: launches of each.
set -euo pipefail
export LC_ALL=C
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: bench/windows_rows.sh BUILD_DIR LINUX_GAME}
linux=${2:?usage: bench/windows_rows.sh BUILD_DIR LINUX_GAME}
seconds=${SAUCERS_BENCH_WINDOWS_SECONDS:-10}
starts=${SAUCERS_BENCH_WINDOWS_STARTS:-10}
say() { echo "bench: $*" >&2; }

windows=$build/windows
export WINEPREFIX=$build/wine-prefix WINEDEBUG=-all WINEDLLOVERRIDES="winedbg.exe=d;mscoree=d;mshtml=d"
say "building the Windows program in $windows"
SAUCERS_WINDOWS_BUILD=$windows "$root/scripts/windows" >/dev/null
[ -f "$WINEPREFIX/system.reg" ] || timeout 120 wineboot -i >/dev/null 2>&1
exe=$windows/saucers.exe

work=$(mktemp -d "${TMPDIR:-/tmp}/saucers-windows-bench.XXXXXX")
xvfb_pid=
game_pid=
cleanup() {
  [ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"

run() {
  case $1 in
    linux) shift; env "$@" "$linux" >/dev/null 2>&1 & ;;
    windows) shift; env "$@" wine "$exe" >/dev/null 2>&1 & ;;
  esac
  game_pid=$!
}
# Wine's processes take no signal from outside as an end: the bench's own
# prefix's server ends them.
stop() {
  kill "$game_pid" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=
}
cpu_ticks() { awk '{ sub(/.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"; }

# Mean frames/s of the HUD's whole seconds after the first two, and the
# process's CPU over them: sets fps and cores.
measure() {
  local target=$1 fps_setting=$2 dir=$work/hud-$RANDOM
  mkdir "$dir"
  run "$target" SAUCERS_SOUND=0 ${fps_setting:+SAUCERS_FPS=$fps_setting} \
    GALLIUM_HUD=fps GALLIUM_HUD_PERIOD=1 GALLIUM_HUD_DUMP_DIR="$dir"
  sleep 2
  local from ticks_from
  from=$EPOCHREALTIME
  ticks_from=$(cpu_ticks "$game_pid")
  sleep "$seconds"
  cores=$(awk -v a="$ticks_from" -v b="$(cpu_ticks "$game_pid")" -v f="$from" -v t="$EPOCHREALTIME" \
    -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.2f", (b - a) / hz / (t - f) }')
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
    window=$(xdotool search --onlyvisible --pid "$game_pid" --name '^Saucers$' 2>/dev/null | head -n1) || true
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
    for target in linux windows; do
      say "round $round: $target, $pace"
      measure "$target" "$([ "$pace" = unpaced ] && echo 0)"
      total_fps[$target.$pace]=$(awk -v a="${total_fps[$target.$pace]:-0}" -v b="$fps" 'BEGIN { print a + b }')
      total_cores[$target.$pace]=$(awk -v a="${total_cores[$target.$pace]:-0}" -v b="$cores" 'BEGIN { print a + b }')
    done
  done
done
mean() { awk -v a="$1" 'BEGIN { printf "%.2f", a / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

say "start-up, $starts launches of each, alternating"
for _ in $(seq "$starts"); do
  first_frame_ms linux >>"$work/linux-starts"
  first_frame_ms windows >>"$work/windows-starts"
done
median() { sort -g "$1" | awk '{ v[NR] = $1 } END { printf "%s (min %s, max %s)", v[int((NR + 1) / 2)], v[1], v[NR] }'; }

row() { echo "| $1 | $2 | $3 |"; }
for pace in default unpaced; do
  lf=$(mean "${total_fps[linux.$pace]}")
  wf=$(mean "${total_fps[windows.$pace]}")
  row "Windows build under Wine, $([ "$pace" = default ] && echo "default pace" || echo unpaced)" "$wf" "frames/s (Mesa's HUD, mean of 2 × $seconds s); Linux build $lf, ratio $(ratio "$wf" "$lf")"
done
lc=$(mean "${total_cores[linux.default]}")
wc=$(mean "${total_cores[windows.default]}")
row "Windows build under Wine, CPU at default pace" "$wc" "cores of the game's process; Linux build $lc, ratio $(ratio "$wc" "$lc")"
row "Windows build under Wine, launch to first drawn frame" "$(median "$work/windows-starts")" \
  "ms, median of $starts, polled; Linux build $(median "$work/linux-starts") ms"
row "saucers.exe size" "$(stat -c %s "$exe")" "bytes as linked; $(stat -c %s "$windows/package/Saucers/saucers.exe") stripped, as in the zip and the installer"
row "Windows zip and installer size" "$(stat -c %s "$windows"/saucers-*-windows.zip) / $(stat -c %s "$windows"/saucers-*-setup.exe)" "bytes"
