#!/usr/bin/env bash
# The Windows program under Wine, as the window tests start a program: its
# arguments passed on, its exit status and its process id Wine's own, its
# lines ended as on Linux (Windows ends them with CR LF).
exec wine "${SAUCERS_EXE:?SAUCERS_EXE must name saucers.exe}" "$@" 2> >(stdbuf -oL tr -d '\r' >&2) > >(stdbuf -oL tr -d '\r')
