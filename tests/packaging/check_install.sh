#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what lands there.
# Usage: check_install.sh BUILD_DIR VERSION
build=$1
version=$2
source "$(dirname "$0")/common.sh"

icon_sizes=(16 32 48 64 128 192 256 512)
root=$WORK/root
prefix=$root/usr
cmake --install "$build" --prefix "$prefix" >"$WORK/install.log" 2>&1 ||
  { cat "$WORK/install.log" >&2; bad "cmake --install failed"; finish; }

# The program.
bin=$prefix/bin/saucers
if [ -x "$bin" ]; then
  file -b "$bin" | grep -q '^ELF .*executable' || bad "bin/saucers is not an ELF executable: $(file -b "$bin")"
  check_runs_without_display "$bin"
else
  bad "bin/saucers is missing or not executable"
fi

# The desktop entry: valid, and naming the installed program and icon.
mapfile -t desktops < <(find "$prefix/share/applications" -name '*.desktop' 2>/dev/null)
expect_eq "desktop entries in share/applications" "${#desktops[@]}" 1
desktop=${desktops[0]:-}
icon=
if [ -n "$desktop" ]; then
  desktop-file-validate "$desktop" >"$WORK/desktop.log" 2>&1 || bad "desktop-file-validate: $(cat "$WORK/desktop.log")"
  grep -qiE 'error|warning' "$WORK/desktop.log" && bad "desktop-file-validate complains: $(cat "$WORK/desktop.log")"
  key() { sed -n "s/^$1=//p" "$desktop" | head -n1; }
  expect_eq "desktop Type" "$(key Type)" Application
  exec_line=$(key Exec)
  expect_eq "desktop Exec program" "${exec_line%% *}" "$(basename "$bin")"
  [ -x "$prefix/bin/${exec_line%% *}" ] || bad "desktop Exec '$exec_line' is not an installed program"
  key Categories | grep -q '\bGame;' || bad "desktop Categories lack Game: $(key Categories)"
  icon=$(key Icon)
  case "$icon" in
    "" | */* | *.png) bad "desktop Icon '$icon' is not a bare theme icon name" ;;
  esac
fi

# Icons: a PNG of the right size at every hicolor size, and no stray ones.
for size in "${icon_sizes[@]}"; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png
  if [ ! -f "$png" ]; then
    bad "no ${size}x${size} icon named '$icon'"
    continue
  fi
  file -b "$png" | grep -q "^PNG image data, $size x $size," || bad "$png: $(file -b "$png")"
  expect_eq "identify ${size}px icon" "$(identify -format '%m %w %h' "$png")" "PNG $size $size"
done
while IFS= read -r png; do
  dir=$(basename "$(dirname "$(dirname "$png")")")
  expect_eq "size of $png" "$(identify -format '%wx%h' "$png")" "$dir"
done < <(find "$prefix/share/icons" -name '*.png')
largest=$prefix/share/icons/hicolor/${icon_sizes[-1]}x${icon_sizes[-1]}/apps/$icon.png
if [ -f "$largest" ]; then
  # A saucer on a transparent ground: clear corners, a green body, a white dome.
  expect_eq "corner alpha of the largest icon" "$(convert "$largest" -format '%[fx:p{0,0}.a]' info:)" 0
  share() { convert "$largest" -background black -alpha remove -fx "($1) ? 1 : 0" -format '%[fx:mean > '"$2"' ? 1 : 0]' info:; }
  expect_eq "largest icon has a green body" "$(share 'g > 2*r && g > 2*b && g > 0.2' 0.05)" 1
  expect_eq "largest icon has a white dome" "$(share 'r > 0.6 && g > 0.6 && b > 0.6' 0.02)" 1
fi

# The manual page, section 6: formats cleanly and covers what it must.
man=$prefix/share/man/man6/saucers.6
if [ -f "$man" ]; then
  th=$(grep -m1 '^\.TH' "$man")
  expect_eq "man page section" "$(echo "$th" | awk '{print $3}')" 6
  echo "$th" | grep -q "Saucers $version" || bad "man page .TH does not carry version $version: $th"
  groff -t -man -ww -z "$man" 2>"$WORK/groff.log" || bad "groff failed"
  [ -s "$WORK/groff.log" ] && bad "groff warnings: $(cat "$WORK/groff.log")"
  MANWIDTH=80 man -l "$man" 2>"$WORK/man.err" >"$WORK/man.txt" || bad "man -l failed: $(cat "$WORK/man.err")"
  for section in NAME SYNOPSIS DESCRIPTION CONTROLS ENVIRONMENT "EXIT STATUS"; do
    grep -q "^$section\$" "$WORK/man.txt" || bad "man page has no $section section"
  done
  for word in SAUCERS_FPS DISPLAY Escape; do
    grep -q "$word" "$WORK/man.txt" || bad "man page does not mention $word"
  done
else
  bad "no man page at share/man/man6/saucers.6"
fi

# AppStream metainfo: valid alone and together with the installed tree.
mapfile -t metas < <(find "$prefix/share/metainfo" -name '*.metainfo.xml' 2>/dev/null)
expect_eq "metainfo files" "${#metas[@]}" 1
meta=${metas[0]:-}
if [ -n "$meta" ]; then
  appstreamcli validate --no-net "$meta" >"$WORK/as.log" 2>&1 || bad "appstreamcli validate: $(cat "$WORK/as.log")"
  appstreamcli validate-tree --no-net "$root" >"$WORK/astree.log" 2>&1 ||
    bad "appstreamcli validate-tree: $(cat "$WORK/astree.log")"
  tag() { sed -n "s:.*<$1[^>]*>\([^<]*\)</$1>.*:\1:p" "$meta" | head -n1; }
  id=$(tag id)
  expect_eq "metainfo file name" "$(basename "$meta")" "$id.metainfo.xml"
  expect_eq "metainfo launchable" "$(tag launchable)" "$(basename "${desktop:-none}")"
  expect_eq "metainfo binary" "$(tag binary)" "$(basename "$bin")"
  release=$(sed -n 's:.*<release [^>]*version="\([^"]*\)".*:\1:p' "$meta" | head -n1)
  expect_eq "metainfo release" "$release" "$version"
fi

finish
