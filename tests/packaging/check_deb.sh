#!/usr/bin/env bash
# Builds the Debian package from the build directory with CPack and checks
# its control data and that it holds exactly what `cmake --install` puts in.
# Usage: check_deb.sh BUILD_DIR VERSION
build=$1
version=$2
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
expect_eq "Architecture" "$(field Architecture)" "$(dpkg --print-architecture)"
field Maintainer | grep -qE '^[^<]+ <[^@> ]+@[^> ]+>$' || bad "Maintainer is not 'name <address>': $(field Maintainer)"
[ -n "$(field Description)" ] || bad "no Description"
depends=$(field Depends)
echo "Depends: $depends"
# Split into bare package names, one a line.
echo "$depends" | tr ',|' '\n\n' | sed 's/(.*//; s/ //g' | sort -u >"$WORK/depends"
grep -q '^libglut' "$WORK/depends" || bad "Depends has no libglut package: $depends"
grep -q '^libopenal' "$WORK/depends" || bad "Depends has no libopenal package: $depends"

# The file list must match a plain install under /usr, file for file.
dpkg-deb -c "$deb" >"$WORK/contents"
awk '$1 !~ /^d/ {print $6}' "$WORK/contents" | sed 's:^\./::' | sort >"$WORK/deb-files"
cmake --install "$build" --prefix "$WORK/ref/usr" >"$WORK/install.log" 2>&1 || bad "cmake --install failed"
(cd "$WORK/ref" && find . -type f -o -type l) | sed 's:^\./::' | sort >"$WORK/install-files"
diff -u "$WORK/install-files" "$WORK/deb-files" >"$WORK/files.diff" ||
  bad "package files differ from the install tree: $(cat "$WORK/files.diff")"
for wanted in usr/bin/saucers usr/share/man/man6/saucers.6 usr/share/icons/hicolor/48x48/apps/saucers.png; do
  grep -qx "$wanted" "$WORK/deb-files" || bad "package lacks $wanted"
done
grep -q '^usr/share/applications/.*\.desktop$' "$WORK/deb-files" || bad "package has no desktop entry"
grep -q '^usr/share/metainfo/.*\.metainfo\.xml$' "$WORK/deb-files" || bad "package has no metainfo"
awk '$6 == "./usr/bin/saucers" {print $1, $2}' "$WORK/contents" | grep -qx -- '-rwxr-xr-x root/root' ||
  bad "usr/bin/saucers is not an executable owned by root: $(grep '/usr/bin/saucers' "$WORK/contents")"

# The packaged program, unpacked: it still runs, and every library it links
# directly comes from a package that Depends names.
dpkg-deb -x "$deb" "$WORK/unpacked"
bin=$WORK/unpacked/usr/bin/saucers
check_runs_without_display "$bin"
objdump -p "$bin" | awk '$1 == "NEEDED" {print $2}' >"$WORK/needed"
[ -s "$WORK/needed" ] || bad "no NEEDED libraries in the packaged program"
while IFS= read -r lib; do
  path=$(ldd "$bin" | awk -v l="$lib" '$1 == l {print $3}')
  [ -n "$path" ] || { bad "ldd does not resolve $lib"; continue; }
  owner=$(dpkg -S "$path" 2>/dev/null || dpkg -S "$(readlink -f "$path")" 2>/dev/null ||
    dpkg -S "/usr$path" 2>/dev/null) || { bad "no package owns $path"; continue; }
  owner=${owner%%:*}
  grep -qx "$owner" "$WORK/depends" || bad "$lib comes from $owner, which Depends does not name: $depends"
done <"$WORK/needed"

finish
