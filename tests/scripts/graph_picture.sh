#!/usr/bin/env bash
# A graph in docs/ that its picture is drawn from is the one its script
# makes from the source as it is now: docs/modules.dot (scripts/module-graph,
# the build's targets and links) or docs/rooms.dot (scripts/room-graph, the
# rooms' includes). A target, a link or an include between rooms changed
# without the picture made again fails here.
set -euo pipefail
usage="usage: graph_picture.sh SOURCE_DIR modules|rooms"
root=${1:?$usage}
picture=${2:?$usage}
case $picture in
  modules) script=module-graph ;;
  rooms) script=room-graph ;;
  *) echo "$usage" >&2; exit 2 ;;
esac
now=$(mktemp)
trap 'rm -f "$now"' EXIT
"$root/scripts/$script" "$now"
if ! diff -u "$root/docs/$picture.dot" "$now"; then
  echo "FAIL: docs/$picture.dot is not what scripts/$script makes now: run scripts/doc-pictures $picture" >&2
  exit 1
fi
echo "docs/$picture.dot is what scripts/$script makes now"
