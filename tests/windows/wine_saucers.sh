#!/usr/bin/env bash
# The Windows program under Wine, as the window tests start a program: its
# arguments passed on, its exit status and its process id Wine's own.
exec wine "${SAUCERS_EXE:?SAUCERS_EXE must name saucers.exe}" "$@"
