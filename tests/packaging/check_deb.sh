#!/usr/bin/env bash
# Builds the Debian package from the build directory with CPack and checks
# its control data, that it holds what `cmake --install` puts in (in Debian's
# form) and that lintian finds nothing to warn about.
# Usage: check_deb.sh BUILD_DIR VERSION SOURCE_DIR
build=$1
version=$2
source=$3
source "$(dirname "$0")/common.sh"

(cd "$WORK" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$WORK/out") >"$WORK/cpack.log" 2>&1 ||
  { cat "$WORK/cpack.log" >&2; bad "cpack failed"; finish; }
mapfile -t debs < <(find "$WORK/out" -maxdepth 1 -name '*.deb')
expect_eq "packages built" "${#debs[@]}" 1
[ "${#debs[@]}" -eq 1 ] || finish
deb=${debs[0]}

field() { dpkg-deb -f "$deb" "$1"; }
expect_eq "Package" "$(field Package)" saucers
expect_eq "Version" "$(field Version)" "$version"
expect_eq "Section" "$(field Section)" games
# A cross-built package is for the architecture SAUCERS_DEB_ARCHITECTURE names.
architecture=${SAUCERS_DEB_ARCHITECTURE:-$(dpkg --print-architecture)}
expect_eq "Architecture" "$(field Architecture)" "$architecture"
field Maintainer | grep -qE '^[^<]+ <[^@> ]+@[^> ]+>$' || bad "Maintainer is not 'name <address>': $(field Maintainer)"
[ -n "$(field Description)" ] || bad "no Description"
depends=$(field Depends)
echo "Depends: $depends"
# Split into bare package names, one a line.
echo "$depends" | tr ',|' '\n\n' | sed 's/(.*//; s/ //g' | sort -u >"$WORK/depends"
grep -q '^libglut' "$WORK/depends" || bad "Depends has no libglut package: $depends"
grep -q '^libopenal' "$WORK/depends" || bad "Depends has no libopenal package: $depends"
grep -q '^libsdl2' "$WORK/depends" || bad "Depends has no libsdl2 package: $depends"
# The line's font is found at run time, not linked.
echo "$depends" | grep -qE '(^|, )fonts-urw-base35 \| fonts-liberation(,|$)' || bad "Depends has no Times-metric font: $depends"

# The package holds a plain install under /usr, file for file, but in
# Debian's form: the game in usr/games, the manual page compressed, and a
# copyright and changelog besides.
dpkg-deb -c "$deb" >"$WORK/contents"
awk '$1 !~ /^d/ {print $6}' "$WORK/contents" | sed 's:^\./::' | sort >"$WORK/deb-files"
cmake --install "$build" --prefix "$WORK/ref/usr" >"$WORK/install.log" 2>&1 || bad "cmake --install failed"
doc=usr/share/doc/saucers
man=usr/share/man/man6/saucers.6
{
  (cd "$WORK/ref" && find . -type f -o -type l) | sed 's:^\./::' |
    sed "s:^usr/bin/saucers\$:usr/games/saucers:; s:^$man\$:$man.gz:"
  printf '%s\n' "$doc/copyright" "$doc/changelog.gz"
} | sort >"$WORK/expected-files"
diff -u "$WORK/expected-files" "$WORK/deb-files" >"$WORK/files.diff" ||
  bad "package files differ from the install tree in Debian's form: $(cat "$WORK/files.diff")"
for wanted in usr/games/saucers "$man.gz" usr/share/icons/hicolor/48x48/apps/saucers.png; do
  grep -qx "$wanted" "$WORK/deb-files" || bad "package lacks $wanted"
done
grep -q '^usr/share/applications/.*\.desktop$' "$WORK/deb-files" || bad "package has no desktop entry"
grep -q '^usr/share/metainfo/.*\.metainfo\.xml$' "$WORK/deb-files" || bad "package has no metainfo"
awk '$6 == "./usr/games/saucers" {print $1, $2}' "$WORK/contents" | grep -qx -- '-rwxr-xr-x root/root' ||
  bad "usr/games/saucers is not an executable owned by root: $(grep '/usr/games/saucers' "$WORK/contents")"

# Debian's own checker, at warning level and above: every tag is a failure.
lintian --fail-on error,warning "$deb" >"$WORK/lintian.out" 2>"$WORK/lintian.err" || status=$?
while IFS= read -r line; do
  bad "lintian: $line"
done < <(grep -E '^[EW]: ' "$WORK/lintian.out")
if [ "${status:-0}" -ne 0 ] && ! grep -qE '^[EW]: ' "$WORK/lintian.out"; then
  bad "lintian failed with status $status: $(cat "$WORK/lintian.out" "$WORK/lintian.err")"
fi

dpkg-deb -x "$deb" "$WORK/unpacked"
unpacked=$WORK/unpacked

# The compressed files hold exactly what the build made from the repository,
# and the changelog's latest entry is this version.
zcat "$unpacked/$doc/changelog.gz" | cmp -s - "$source/packaging/changelog" ||
  bad "$doc/changelog.gz is not packaging/changelog"
expect_eq "changelog version" "$(dpkg-parsechangelog -l "$source/packaging/changelog" -S Version)" "$version"
zcat "$unpacked/$man.gz" | cmp -s - "$build/packaging/saucers.6" || bad "$man.gz is not the built manual page"
MANWIDTH=80 man -l "$unpacked/$man.gz" 2>/dev/null | grep -q '^CONTROLS$' || bad "man -l cannot read $man.gz"

# The copyright file carries LICENSE's notice and its text, line for line.
copyright=$unpacked/$doc/copyright
notice=$(sed -n 's/^Copyright (c) //p' "$source/LICENSE")
expect_eq "copyright notice" "$(sed -n 's/^Copyright: //p' "$copyright")" "$notice"
sed -n '/^Copyright (c) /,$p' "$source/LICENSE" | sed '1d' | sed '/./,$!d' >"$WORK/license-text"
awk 'body {sub(/^ /, ""); if ($0 == ".") $0 = ""; print} /^License: / && seen++ {body = 1}' "$copyright" \
  >"$WORK/copyright-text"
diff -u "$WORK/license-text" "$WORK/copyright-text" >"$WORK/license.diff" ||
  bad "the copyright file's licence text is not LICENSE's: $(cat "$WORK/license.diff")"

# The desktop entry's program is on a Debian user's path as packaged.
exec_line=$(sed -n 's/^Exec=//p' "$unpacked"/usr/share/applications/*.desktop | head -n1)
[ -x "$unpacked/usr/games/${exec_line%% *}" ] || bad "desktop Exec '$exec_line' is not in usr/games"

# The packaged program still runs, and every library it links directly
# comes from a package that Depends names. (A program of another
# architecture than the package's is lintian's error.)
bin=$unpacked/usr/games/saucers
check_runs_without_display "$bin"
objdump -p "$bin" | awk '$1 == "NEEDED" {print $2}' >"$WORK/needed"
[ -s "$WORK/needed" ] || bad "no NEEDED libraries in the packaged program"
# The program's own loader lists what it loads (ldd is the host's), run as
# the program is.
loader=$(readelf -l "$bin" | sed -n 's/.*Requesting program interpreter: \(.*\)]$/\1/p')
"${emulator[@]}" "$loader" --list "$bin" >"$WORK/loaded" 2>&1 || bad "$loader --list failed: $(cat "$WORK/loaded")"
while IFS= read -r lib; do
  path=$(awk -v l="$lib" '$1 == l {print $3}' "$WORK/loaded")
  [ -n "$path" ] || { bad "$loader does not resolve $lib"; continue; }
  owner=$(dpkg -S "$path" 2>/dev/null || dpkg -S "$(readlink -f "$path")" 2>/dev/null ||
    dpkg -S "/usr$path" 2>/dev/null) || { bad "no package owns $path"; continue; }
  owner=${owner%%:*}
  grep -qx "$owner" "$WORK/depends" || bad "$lib comes from $owner, which Depends does not name: $depends"
done <"$WORK/needed"

finish
