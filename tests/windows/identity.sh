#!/usr/bin/env bash
# The Windows program's window as the desktop shows it: titled Saucers, with
# the game's icon at 32 and 16 pixels (from the .ico resource made from
# packaging/icons), which Wine hands on as _NET_WM_ICON; and the program's
# version resource.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
: "${SAUCERS_PACKAGING:?SAUCERS_PACKAGING must name the packaging folder}"

strings -el "$SAUCERS_EXE" | tr '\n' ' ' | grep -q "ProductName Saucers ProductVersion $SAUCERS_VERSION" ||
  fail "no version resource naming Saucers $SAUCERS_VERSION in saucers.exe"

xvfb_start 1600x1000
game_start SAUCERS_SOUND=0
[ "$(xprop -id "$WID" -notype _NET_WM_NAME)" = '_NET_WM_NAME = "Saucers"' ] ||
  fail "the title is $(xprop -id "$WID" _NET_WM_NAME)"
# Width, height, then ARGB pixels, for each size in turn.
xprop -id "$WID" -notype -f _NET_WM_ICON 32c _NET_WM_ICON | sed 's/^[^=]*=//' | tr -d ' ' | tr ',' '\n' >"$WORK/icons"
for size in 32 16; do
  convert "$SAUCERS_PACKAGING/icons/saucers-$size.png" -depth 8 RGBA:- | od -An -v -tu1 -w4 >"$WORK/png-$size"
  # The largest difference of a channel, in 255ths, over the opaque pixels
  # (a fully transparent pixel's colour is anyone's).
  read -r found worst < <(awk -v size="$size" -v png="$WORK/png-$size" '
    BEGIN { while ((getline line < png) > 0) { n++; split(line, p, " "); r[n] = p[1]; g[n] = p[2]; b[n] = p[3]; a[n] = p[4] } }
    { v[NR] = $1 }
    END {
      i = 1
      while (i <= NR) {
        w = v[i]; h = v[i + 1]
        if (w == size && h == size) {
          worst = 0
          for (k = 1; k <= w * h; ++k) {
            c = v[i + 1 + k]
            ca = int(c / 16777216) % 256; cr = int(c / 65536) % 256; cg = int(c / 256) % 256; cb = c % 256
            d = ca - a[k]; if (d < 0) d = -d; if (d > worst) worst = d
            if (a[k] == 255) {
              d = cr - r[k]; if (d < 0) d = -d; if (d > worst) worst = d
              d = cg - g[k]; if (d < 0) d = -d; if (d > worst) worst = d
              d = cb - b[k]; if (d < 0) d = -d; if (d > worst) worst = d
            }
          }
          print 1, worst; exit
        }
        i += 2 + w * h
      }
      print 0, 0
    }' "$WORK/icons")
  [ "$found" -eq 1 ] || fail "no ${size}x$size icon on the window"
  [ "$worst" -le 2 ] || fail "the ${size}x$size icon differs from packaging/icons by up to $worst/255"
  echo "icon ${size}x$size: packaging/icons' within $worst/255"
done
echo "title Saucers, the game's icons, version $SAUCERS_VERSION"
