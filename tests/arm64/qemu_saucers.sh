#!/usr/bin/env bash
# The arm64 program under qemu-user, as the window tests start a program:
# its arguments passed on, its process id and exit status qemu's, which are
# the game's.
exec qemu-aarch64-static -L / "${SAUCERS_ARM64_EXE:?SAUCERS_ARM64_EXE must name the arm64 saucers}" "$@"
