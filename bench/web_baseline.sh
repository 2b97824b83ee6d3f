#!/usr/bin/env bash
# Builds the page of an earlier commit, as it was, for a row to compare
# with: the commit's tree from git archive, built by its own scripts/web;
# kept, and reused while its site is there.
# Usage: bench/web_baseline.sh COMMIT FOLDER   prints the built site's folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
commit=${1:?usage: bench/web_baseline.sh COMMIT FOLDER}
folder=${2:?usage: bench/web_baseline.sh COMMIT FOLDER}
site=$folder/build-web/site
if [ ! -f "$site/index.wasm" ]; then
  rm -rf "$folder"
  mkdir -p "$folder"
  git -C "$root" archive "$commit" | tar -x -C "$folder"
  SAUCERS_WEB_BUILD=$folder/build-web "$folder/scripts/web" >/dev/null
fi
echo "$site"
