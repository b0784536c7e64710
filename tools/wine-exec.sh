#!/usr/bin/env bash
# Runs one Windows program under the project's Wine prefix (CTest's emulator for the
# cross-built tests). The caller has started the display and wineserver (tools/wine-env.sh).
source "$(dirname "$0")/wine-env.sh"
exec wine "$@"
