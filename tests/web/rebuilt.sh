#!/usr/bin/env bash
# A rebuilt page, served where the old one was, replaces it after the next
# online visit, and no load mixes files of the two builds: half deployed, the
# old build stays; deployed, the visit still gets the old build, whole, and
# from then on the rebuilt one opens, also offline, its files alone cached.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../x11/lib.sh"
source "$here/lib.sh"

offline_play rebuilt
