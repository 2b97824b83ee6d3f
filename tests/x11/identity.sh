#!/usr/bin/env bash
# The window says whose it is: WM_CLASS names the desktop entry, and
# _NET_WM_ICON carries the packaged icons, pixel for pixel, from the program
# itself (this is the uninstalled build). Both are there already when the
# window is first mapped, which is when window managers and docks read them.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
: "${SAUCERS_PACKAGING:?SAUCERS_PACKAGING must name the packaging folder}"
: "${SAUCERS_MAP_WATCH:?SAUCERS_MAP_WATCH must name the map_watch binary}"
icon_sizes=(16 32 48 64)

xvfb_start
"$SAUCERS_MAP_WATCH" >"$WORK/maps" 2>&1 &
WATCH_PID=$!
trap 'kill "$WATCH_PID" 2>/dev/null || true; wait "$WATCH_PID" 2>/dev/null || true; _cleanup' EXIT
watch_ready() { grep -qx ready "$WORK/maps"; }
wait_for watch_ready || fail "map_watch did not start: $(cat "$WORK/maps")"
game_start ASAN_OPTIONS=detect_leaks=0
has_class() { xprop -id "$WID" WM_CLASS | grep -q '= "'; }
wait_for has_class || fail "no WM_CLASS: $(xprop -id "$WID" WM_CLASS)"

# WM_CLASS = "instance", "class"
read -r instance class < <(xprop -id "$WID" -notype WM_CLASS | sed -n 's/^WM_CLASS = "\([^"]*\)", "\([^"]*\)"$/\1 \2/p')
expect() { [ "$2" = "$3" ] || fail "$1: got '$2', expected '$3'"; }
expect "WM_CLASS instance" "${instance:-}" saucers
mapfile -t desktops < <(find "$SAUCERS_PACKAGING" -maxdepth 1 -name '*.desktop')
expect "desktop entries" "${#desktops[@]}" 1
expect "WM_CLASS class" "${class:-}" "$(basename "${desktops[0]}" .desktop)"
expect "StartupWMClass" "$(sed -n 's/^StartupWMClass=//p' "${desktops[0]}")" "$class"

# _NET_WM_ICON as plain numbers: width, height, then width * height pixels
# (0xAARRGGBB), for each size. Each image goes to icon-WxH, one pixel a line.
xprop -id "$WID" -notype 32c _NET_WM_ICON >"$WORK/icon.prop"
grep -q '^_NET_WM_ICON = [0-9]' "$WORK/icon.prop" || fail "no _NET_WM_ICON: $(head -c 200 "$WORK/icon.prop")"
sed 's/^_NET_WM_ICON = //' "$WORK/icon.prop" | tr -s ', ' '\n\n' | grep . >"$WORK/icon.values"
awk -v dir="$WORK" '
  left == 0 && w == "" { w = $1; next }
  left == 0 && h == "" { h = $1; left = w * h; file = dir "/icon-" w "x" h; printf "" > file;
                         if (left == 0) { print "empty " w "x" h; w = h = "" } next }
  { print > file; if (--left == 0) { close(file); print w "x" h; w = h = "" } }
  END { if (left > 0 || w != "") print "truncated" }' "$WORK/icon.values" >"$WORK/icon.sizes"
grep -qE 'truncated|empty' "$WORK/icon.sizes" && fail "malformed _NET_WM_ICON: $(tr '\n' ' ' <"$WORK/icon.sizes")"

for n in "${icon_sizes[@]}"; do
  image=$WORK/icon-${n}x$n
  grep -qx "${n}x$n" "$WORK/icon.sizes" || fail "no ${n}x$n icon; sizes: $(tr '\n' ' ' <"$WORK/icon.sizes")"
  [ "$(sort -u "$image" | wc -l)" -gt 1 ] || fail "the ${n}x$n icon is all one colour"
  # The packaged PNG, converted to the same numbers.
  convert "$SAUCERS_PACKAGING/icons/saucers-$n.png" -depth 8 RGBA:- | od -An -v -tu1 -w4 |
    awk '{printf "%.0f\n", $4 * 16777216 + $1 * 65536 + $2 * 256 + $3}' >"$WORK/png-$n"
  cmp -s "$image" "$WORK/png-$n" || fail "the ${n}x$n icon differs from packaging/icons/saucers-$n.png"
done

# What the stand-in window manager read when the window was first mapped.
first_map=$(sed -n 2p "$WORK/maps")
expect "WM_CLASS and _NET_WM_ICON length at the first map" "$first_map" "$instance $class $(wc -l <"$WORK/icon.values")"
game_stop
echo "WM_CLASS $instance, $class; icons $(tr '\n' ' ' <"$WORK/icon.sizes")"
