# Wine harness, sourced by the run and test commands and by tools/wine-exec.sh.
# A private 32-bit prefix inside the build tree, created once and reused; a CJK font for the
# dialog faces; Xvfb when there is no display; every process started here is ended by id.
KX_ROOT="${KX_ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
export WINEPREFIX="${WINEPREFIX:-${KX_BUILD:-$KX_ROOT/build}/wineprefix}"
export WINEARCH=win32
export WINEDEBUG="${WINEDEBUG:--all}"
# No Mono or Gecko installer prompts: nothing here needs them.
export WINEDLLOVERRIDES="mscoree,mshtml="
KX_STARTED_PIDS=()

kx_wine_prefix() {
    if [ ! -f "$WINEPREFIX/.kestrix-ready-4" ]; then
        mkdir -p "$WINEPREFIX"
        wineboot -i >/dev/null 2>&1
        wineserver -w
        local font=/usr/share/fonts/truetype/wqy/wqy-microhei.ttc
        cp "$font" "$WINEPREFIX/drive_c/windows/Fonts/"
        # Marlett draws the caption buttons; Debian's fonts-wine has it outside Wine's search path.
        cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
        local reg="$WINEPREFIX/kestrix-fonts.reg"
        {
            printf 'REGEDIT4\r\n\r\n'
            printf '[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes]\r\n'
            for face in "MS Shell Dlg" "MS Shell Dlg 2" "Tahoma" "MS Sans Serif" "SimSun" "NSimSun" \
                        "Microsoft YaHei" "Microsoft YaHei UI" "SimHei" "Segoe UI"; do
                printf '"%s"="WenQuanYi Micro Hei"\r\n' "$face"
            done
            printf '\r\n[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts]\r\n'
            printf '"WenQuanYi Micro Hei (TrueType)"="wqy-microhei.ttc"\r\n'
            printf '"Marlett (TrueType)"="marlett.ttf"\r\n'
            # Arial (the about panel's number) is Liberation Sans, drawn to the same metrics.
            printf '\r\n[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n"Arial"="Liberation Sans"\r\n'
            # Wine draws window frames and captions itself: Xvfb runs no window manager.
            printf '\r\n[HKEY_CURRENT_USER\\Software\\Wine\\X11 Driver]\r\n"Managed"="N"\r\n'
        } > "$reg"
        wine regedit "$reg" >/dev/null 2>&1
        wineserver -w
        touch "$WINEPREFIX/.kestrix-ready-4"
    fi
}

# Starts Xvfb when no display is set, and a persistent wineserver for quick starts.
kx_wine_start() {
    kx_wine_prefix
    if [ -z "${DISPLAY:-}" ]; then
        local n=90
        while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
        Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
        KX_STARTED_PIDS+=($!)
        export DISPLAY=":$n"
        for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
    fi
    wineserver -p >/dev/null 2>&1
    trap kx_wine_stop EXIT
}

# Ends every Wine process of the prefix, then what this harness started.
kx_wine_stop() {
    wineserver -k >/dev/null 2>&1 || true
    wineserver -w >/dev/null 2>&1 || true
    local pid
    for pid in "${KX_STARTED_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    KX_STARTED_PIDS=()
}

# Remembers a background process so kx_wine_stop ends it.
kx_track() { KX_STARTED_PIDS+=("$1"); }
