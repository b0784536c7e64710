#!/usr/bin/env bash
# Runs one Windows program under the project's Wine prefix of its flavour (CTest's emulator for
# the cross-built tests). The caller has started the display and wineserver (tools/wine-env.sh).
source "$(dirname "$0")/wine-env.sh"
kx_wine_flavour "$(kx_pe_flavour "$1")"
exec "$KX_WINE_LOADER" "$@"
