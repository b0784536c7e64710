#!/usr/bin/env bash
# Runs one Windows program under the project's Wine prefix of its flavour (CTest's emulator for
# the cross-built tests). The caller has started the display and wineserver (tools/wine-env.sh).
#
# The program writes into a file that is streamed out: Wine processes it starts along the way
# (the desktop process, a COM server) inherit its output and can outlive it, and CTest would
# wait for them on a pipe until the test's time-out.
source "$(dirname "$0")/wine-env.sh"
kx_wine_flavour "$(kx_pe_flavour "$1")"
out="$(mktemp "${TMPDIR:-/tmp}/kx-wine-exec.XXXXXX")"
trap 'rm -f "$out"' EXIT
"$KX_WINE_LOADER" "$@" >"$out" 2>&1 </dev/null &
program=$!
tail -n +1 -f --pid=$program "$out"
wait $program
