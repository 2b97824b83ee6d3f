#!/usr/bin/env bash
# docs/modules.dot, which docs/modules.svg is drawn from, is the build's
# graph as it is now: a target or a link changed without the picture made
# again fails here.
set -euo pipefail
root=${1:?usage: module_picture.sh SOURCE_DIR}
now=$(mktemp)
trap 'rm -f "$now"' EXIT
"$root/scripts/module-graph" "$now"
if ! diff -u "$root/docs/modules.dot" "$now"; then
  echo "FAIL: docs/modules.dot is not the build's graph: run scripts/doc-pictures modules" >&2
  exit 1
fi
echo "docs/modules.dot is the build's graph"
