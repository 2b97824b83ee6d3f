# shellcheck shell=bash
# Sourced by the scripts' tests: a scratch folder removed on exit, stand-ins
# for the programs a script calls, and a PATH that lacks some programs.
set -euo pipefail
WORK=$(mktemp -d "${TMPDIR:-/tmp}/saucers-scripts.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
mkdir "$WORK/bin"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# stand_in NAME: the script on stdin becomes NAME in $WORK/bin.
stand_in() {
  cat >"$WORK/bin/$1"
  chmod +x "$WORK/bin/$1"
}

# copy_scripts SOURCE_DIR FILE...: a scratch checkout holding only FILEs, in
# $WORK/root, so that a script run there touches nothing of the real one.
copy_scripts() {
  local source=$1 file
  shift
  for file in "$@"; do
    mkdir -p "$(dirname "$WORK/root/$file")"
    cp -p "$source/$file" "$WORK/root/$file"
  done
}

# path_without NAME...: prints a PATH that finds what this one finds but
# the programs NAMEd.
path_without() {
  local farm=$WORK/path dir program name
  mkdir -p "$farm"
  IFS=: read -ra dirs <<<"$PATH"
  for dir in "${dirs[@]}"; do
    for program in "$dir"/*; do
      name=${program##*/}
      [[ " $* " == *" $name "* ]] && continue
      [ -x "$program" ] && [ ! -e "$farm/$name" ] && ln -s "$program" "$farm/$name"
    done
  done
  echo "$farm"
  return 0
}
