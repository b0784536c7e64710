#!/usr/bin/env bash
# The test command: installs what is missing, builds every target and runs all three tiers
# (native GoogleTest, ExtendScript tests in node, GoogleTest under Wine). The Wine tier runs
# for each Windows flavour this host can run (tools/host-flavours.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
KX_ROOT="$root"
source tools/host-flavours.sh
kx_host_flavours
bash tools/setup.sh
source tools/build.sh
kx_build_native
kx_build_windows

echo "Set-up and builds took $SECONDS s."
status=0
echo "== native tests (at $SECONDS s)"
ctest --test-dir "$KX_BUILD/native" --output-on-failure || status=1

echo "== fuzzing the font check for a few seconds (at $SECONDS s)"
bash bench/fuzz.sh 5 font_permission || status=1

echo "== ExtendScript tests (at $SECONDS s)"
node --test tests/jsx/ || status=1

echo "== the manual against the product's texts (at $SECONDS s)"
node --test tests/manual/ || status=1

echo "== Wine tier (at $SECONDS s)"
bash tools/wine-tier.sh || status=1
echo "The test command took $SECONDS s."
exit $status
