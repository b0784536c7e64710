#!/usr/bin/env bash
# The test command: installs what is missing, builds both targets and runs all three tiers
# (native GoogleTest, ExtendScript tests in node, GoogleTest under Wine).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
bash tools/setup.sh
KX_ROOT="$root"
source tools/build.sh
kx_build_native
kx_build_windows

status=0
echo "== native tests"
ctest --test-dir "$KX_BUILD/native" --output-on-failure || status=1

echo "== ExtendScript tests"
node --test tests/jsx/ || status=1

echo "== Wine tests"
source tools/wine-env.sh
source tools/standin-env.sh
source tools/http-env.sh
kx_wine_start
kx_http_start
# Every InDesign ProgID but the CS4 one: that version counts as not installed.
kx_standin_start "" $(kx_all_progids_but InDesign.Application.CS4)
export KX_STANDIN=1
ctest --test-dir "$KX_BUILD/win32" --output-on-failure || status=1
kx_standin_stop
kx_wine_stop
exit $status
