# A static web server on loopback for the tests that read web pages (the version check),
# sourced after tools/wine-env.sh. Serves $KX_HTTP_ROOT at $KX_HTTP_BASE.
kx_http_start() {
    export KX_HTTP_ROOT="${KX_BUILD:-$KX_ROOT/build}/http"
    rm -rf "$KX_HTTP_ROOT" && mkdir -p "$KX_HTTP_ROOT"
    local log="$KX_HTTP_ROOT.log" _
    python3 -u -m http.server --bind 127.0.0.1 --directory "$KX_HTTP_ROOT" 0 >"$log" 2>&1 &
    kx_track $!
    for _ in $(seq 100); do grep -q 'port [0-9]' "$log" 2>/dev/null && break; sleep 0.1; done
    local port
    port=$(sed -n 's/.* port \([0-9]*\).*/\1/p' "$log" | head -n 1)
    [ -n "$port" ] || { echo "kx_http_start: the web server did not start" >&2; return 1; }
    export KX_HTTP_BASE="http://127.0.0.1:$port/"
}
