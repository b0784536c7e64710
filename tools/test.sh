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

status=0
echo "== native tests"
ctest --test-dir "$KX_BUILD/native" --output-on-failure || status=1

echo "== fuzzing the font check for a few seconds"
bash bench/fuzz.sh 5 font_permission || status=1

echo "== ExtendScript tests"
node --test tests/jsx/ || status=1

echo "== the manual against the product's texts"
node --test tests/manual/ || status=1

source tools/wine-env.sh
source tools/standin-env.sh
source tools/http-env.sh
# The tests read why the 32-bit installer cannot run here, if it cannot.
export KX_WIN32_UNAVAILABLE
# kx_wine_tests FLAVOUR: that flavour's Wine tests against its own stand-in.
kx_wine_tests() {
    echo "== Wine tests ($1)"
    kx_wine_start "$1"
    # Every InDesign ProgID but the CS4 one: that version counts as not installed.
    if ! kx_http_start || ! kx_standin_start "" $(kx_all_progids_but InDesign.Application.CS4); then
        kx_standin_stop
        kx_wine_stop
        return 1
    fi
    local result=0
    KX_STANDIN=1 ctest --test-dir "$KX_BUILD/$1" --output-on-failure || result=1
    kx_standin_stop
    kx_wine_stop
    return $result
}
for flavour in $KX_FLAVOURS; do
    kx_wine_tests "$flavour" || status=1
done
kx_harness_stop

case "$KX_FLAVOURS" in
    *win32*) echo "Wine tests ran for both flavours: 32-bit (the product) and 64-bit." ;;
    *) echo "Wine tests ran for the 64-bit flavour only; the 32-bit product's did not, and the installer test was skipped: $KX_WIN32_UNAVAILABLE." ;;
esac
exit $status
