#!/usr/bin/env bash
# Builds the page of an earlier commit, as it was, for a benchmark to compare
# with: the commit's tree from git archive, built by its own scripts/web.
# Usage: bench/web_baseline.sh COMMIT FOLDER   prints the built site's folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
commit=${1:?usage: bench/web_baseline.sh COMMIT FOLDER}
folder=${2:?usage: bench/web_baseline.sh COMMIT FOLDER}
mkdir -p "$folder"
git -C "$root" archive "$commit" | tar -x -C "$folder"
SAUCERS_WEB_BUILD=$folder/build-web "$folder/scripts/web" >/dev/null
echo "$folder/build-web/site"
