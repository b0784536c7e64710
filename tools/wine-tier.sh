#!/usr/bin/env bash
# The Wine tier of the test command, for the flavours already built: each flavour's Wine tests
# against its own stand-in, in its own prefix, one after the other. The test command runs it
# after the builds; run alone (after a build) it repeats the tier, e.g. to see it pass time
# after time. Prints each flavour's time; exits non-zero when a flavour failed.
set -euo pipefail
KX_ROOT="$(cd "$(dirname "$0")/.." && pwd)"
cd "$KX_ROOT"
source tools/host-flavours.sh
kx_host_flavours
source tools/build.sh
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

status=0
for flavour in $KX_FLAVOURS; do
    began=$SECONDS
    kx_wine_tests "$flavour" || status=1
    echo "Wine tests ($flavour) took $((SECONDS - began)) s."
done
kx_harness_stop

case "$KX_FLAVOURS" in
    *win32*) echo "Wine tests ran for both flavours: 32-bit (the product) and 64-bit." ;;
    *) echo "Wine tests ran for the 64-bit flavour only; the 32-bit product's did not, and the installer test was skipped: $KX_WIN32_UNAVAILABLE." ;;
esac
exit $status
