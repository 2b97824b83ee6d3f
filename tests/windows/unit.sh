#!/usr/bin/env bash
# A cross-built GoogleTest program under Wine, on a private Xvfb (GDI's
# fonts need a display): its status is the test's.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
timeout 240 bash "$here/../x11/in_xvfb.sh" wine "$1" --gtest_brief=1
