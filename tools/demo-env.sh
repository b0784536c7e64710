# The demo machinery of the run command, also used by tools/manual-pictures.sh. Sourced after
# tools/wine-env.sh and tools/standin-env.sh, once kx_wine_start has chosen the flavour.
KX_DEMO_APP="$KX_ROOT/out/Kestrix"
KX_DEMO_PROGRAM=

# kx_demo_start [KEY=VALUE ...]: the stand-in InDesign with the sample book open, and Kestrix
# started from a fresh copy of dist/ in out/Kestrix (so its Kestrix.ini stays out of the build
# output), the three plug-ins of the package as its rows (morvex, contents, quellin) and the
# given settings of section "main" besides. KX_DEMO_PROGRAM is its process.
kx_demo_start() {
    local sample="$KX_ROOT/standin/samples/book.json" setting
    [ -f "$sample" ] || sample=""
    kx_standin_start "$sample" || return 1
    rm -rf "$KX_DEMO_APP" && mkdir -p "$KX_DEMO_APP" && cp -r "$(kx_dist_of "$KX_FLAVOUR")/." "$KX_DEMO_APP/"
    {
        printf '[main]\r\nmenu=1|4|11|\r\n'
        for setting in "$@"; do printf '%s\r\n' "$setting"; done
    } > "$KX_DEMO_APP/Kestrix.ini"
    kx_wine "$KX_DEMO_APP/Kestrix.exe" &
    KX_DEMO_PROGRAM=$!
}

# Closes the toolbar and waits until the program has ended.
kx_demo_stop() {
    drive close || true
    wait "$KX_DEMO_PROGRAM" || true
}

drive() { kx_wine "$KX_BUILD/$KX_FLAVOUR/tools/drive/kxdrive.exe" "$@"; }

windows_path() { printf 'Z:%s' "$1" | tr '/' '\\'; }

# shot NAME [toolbar|panel|dialog]: a screenshot into $KX_SHOTS/NAME.png, of the whole screen or
# cut to that window (the dialog on top: the panel's, else the toolbar's).
shot() {
    local crop=() geometry
    sleep 1
    if [ -n "${2:-}" ]; then
        geometry="$(drive rect "$2" | tr -d '\r')" || return 1
        crop=(-crop "$geometry" +repage)
    fi
    import -window root "${crop[@]}" "$KX_SHOTS/$1.png"
}
