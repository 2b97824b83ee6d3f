#!/usr/bin/env bash
# Builds the page for the web rows: scripts/web into BUILD/web.
# Usage: bench/build_web.sh BUILD
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: bench/build_web.sh BUILD}
echo "bench: building the page in $build/web" >&2
SAUCERS_WEB_BUILD=$build/web "$root/scripts/web" >/dev/null
