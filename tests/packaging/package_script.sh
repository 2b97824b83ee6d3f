#!/usr/bin/env bash
# scripts/package on a machine with only what scripts/play installs, where
# the Debian package's tools (dpkg-shlibdeps, file) are missing: cpack alone
# refuses to make a package whose Depends would lack the game's libraries,
# and scripts/package installs the tools and makes the package whole. The
# tools, and the cross compilers that would add the other platforms'
# packages, are hidden in a mount namespace of the test's own; apt-get and
# dpkg-query are stood in for.
# Usage: package_script.sh SOURCE_DIR
source_dir=$1
if [ -z "${SAUCERS_IN_NAMESPACE:-}" ]; then
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(--map-root-user)
  if ! unshare --mount "${as_root[@]}" true 2>/dev/null; then
    echo "SKIP: no mount namespace of the test's own here to hide the tools in (unshare --mount fails; in a chroot, say)"
    exit 77
  fi
  SAUCERS_IN_NAMESPACE=1 exec unshare --mount "${as_root[@]}" bash "$0" "$@"
fi
source "$(dirname "$0")/common.sh"

hidden=$WORK/hidden
: >"$hidden"
chmod 644 "$hidden"
for program in dpkg-shlibdeps file; do
  mount --bind "$hidden" "$(readlink -f "$(command -v "$program")")"
done
# The cross compilers are left off PATH.
farm=$WORK/path
mkdir "$farm"
IFS=: read -ra dirs <<<"$PATH"
for dir in "${dirs[@]}"; do
  for program in "$dir"/*; do
    case ${program##*/} in x86_64-w64-mingw32-* | aarch64-linux-gnu-*) continue ;; esac
    [ -e "$farm/${program##*/}" ] || ln -s "$program" "$farm/${program##*/}"
  done
done

# dpkg-dev and file are not installed until apt-get installs them, which
# shows their programs again; dpkg-query answers the rest truly.
mkdir "$WORK/bin"
export INSTALLED=$WORK/installed CALLS=$WORK/calls
: >"$INSTALLED"
cat >"$WORK/bin/dpkg-query" <<STUB
#!/bin/sh
for p; do :; done
case "\$p" in
  dpkg-dev | file) grep -qx "\$p" "\$INSTALLED" || exit 1 ;;
esac
exec $(command -v dpkg-query) "\$@"
STUB
cat >"$WORK/bin/apt-get" <<'STUB'
#!/bin/sh
echo "apt-get $*" >>"$CALLS"
[ "$1" = install ] && [ "$2" != -s ] || exit 0
for p; do
  case "$p" in
    dpkg-dev) umount "$(readlink -f /usr/bin/dpkg-shlibdeps)" ;;
    file) umount "$(readlink -f /usr/bin/file)" ;;
    *) continue ;;
  esac
  echo "$p" >>"$INSTALLED"
done
STUB
chmod +x "$WORK/bin/"*
export PATH=$WORK/bin:$farm

build=$WORK/build
cmake -S "$source_dir" -B "$build" -DCMAKE_BUILD_TYPE=Release -DSAUCERS_BUILD_TESTS=OFF >"$WORK/build.log" 2>&1 &&
  cmake --build "$build" -j4 >>"$WORK/build.log" 2>&1 || { cat "$WORK/build.log" >&2; bad "the build failed"; finish; }

status=0
(cd "$WORK" && cpack --config "$build/CPackConfig.cmake" -B "$WORK/alone") >"$WORK/cpack.log" 2>&1 || status=$?
[ "$status" -ne 0 ] || bad "cpack without dpkg-shlibdeps made a package"
grep -q 'needs dpkg-shlibdeps' "$WORK/cpack.log" || bad "cpack did not name dpkg-shlibdeps: $(cat "$WORK/cpack.log")"
[ -z "$(find "$WORK/alone" -name '*.deb' 2>/dev/null)" ] || bad "a package was left in $WORK/alone"

status=0
SAUCERS_BUILD=$build "$source_dir/scripts/package" >"$WORK/package.log" 2>&1 || status=$?
expect_eq "scripts/package's status" "$status" 0
grep -q '^apt-get install -y .*dpkg-dev' "$CALLS" || bad "dpkg-dev was not installed: $(cat "$CALLS")"
grep -q '^apt-get install -y .* file' "$CALLS" || bad "file was not installed: $(cat "$CALLS")"
mapfile -t debs < <(find "$build/package" -maxdepth 1 -name 'saucers_*.deb')
expect_eq "packages made" "${#debs[@]}" 1
if [ "${#debs[@]}" -eq 1 ]; then
  depends=$(dpkg-deb -f "${debs[0]}" Depends)
  for lib in libglut libopenal libsdl2 libfreetype; do
    [[ $depends == *"$lib"* ]] || bad "Depends has no $lib package: $depends"
  done
  grep -qF "Depends: $depends" "$WORK/package.log" || bad "scripts/package did not say the package's Depends"
fi
grep -q '^windows:\|^arm64:' "$WORK/package.log" && bad "other platforms' packages made with their compilers hidden"
[ "$FAILURES" -eq 0 ] || cat "$WORK/package.log" >&2
finish
