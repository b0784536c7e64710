#!/usr/bin/env bash
# Which font files forbid editable embedding, read as the morvex plug-in reads them:
#   bash tools/font-permission.sh FILE...
# prints per file VERDICT<TAB>FSTYPES<TAB>PATH (VERDICT protected, unprotected, no-os2,
# not-a-font, malformed or unreadable; FSTYPES each face's fsType). Builds the native tool
# in build/native first when needed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KX_BUILD:-$root/build}/native"
if [ $# -eq 0 ]; then
    echo "usage: bash tools/font-permission.sh FILE..." >&2
    exit 2
fi
{
    [ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug
    cmake --build "$build" -j2 --target font_permission
} >/dev/null
exec "$build/tests/native/font_permission" "$@"
