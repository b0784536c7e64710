# Wine harness, sourced by the run and test commands and by tools/wine-exec.sh.
# One private prefix per Windows flavour inside the build tree, created once and reused: a
# 32-bit one for the product, a 64-bit one for the 64-bit flavour; a CJK font for the dialog
# faces; Xvfb when there is no display; every process started here is ended by id.
KX_ROOT="${KX_ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
export WINEDEBUG="${WINEDEBUG:--all}"
# No Mono or Gecko installer prompts: nothing here needs them.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
KX_STARTED_PIDS=()
KX_XVFB_PID=

# kx_wine_flavour win32|win64: the Wine prefix, loader and build tree the following calls use.
kx_wine_flavour() {
    KX_FLAVOUR="$1"
    export WINEARCH="$1"
    if [ "$1" = win64 ]; then
        export WINEPREFIX="${KX_BUILD:-$KX_ROOT/build}/wineprefix64"
        # Debian's "wine" picks the 32-bit loader whenever it is installed; a 64-bit prefix is
        # started by the 64-bit one (which starts 32-bit programs through it where it can).
        KX_WINE_LOADER=/usr/lib/wine/wine64
        [ -x "$KX_WINE_LOADER" ] || KX_WINE_LOADER="$(command -v wine64 || echo wine)"
    else
        export WINEPREFIX="${KX_BUILD:-$KX_ROOT/build}/wineprefix"
        KX_WINE_LOADER=wine
    fi
}

# The flavour a Windows program was built for, from its PE header's machine field.
kx_pe_flavour() {
    local pe machine
    pe=$(od -An -tu4 -j60 -N4 "$1" | tr -d ' ')
    machine=$(od -An -tx2 -j$((pe + 4)) -N2 "$1" | tr -d ' ')
    [ "$machine" = 8664 ] && echo win64 || echo win32
}

kx_wine() { "$KX_WINE_LOADER" "$@"; }

# Stops the calling command with one line saying what failed.
kx_fail() {
    echo "error: $*" >&2
    exit 1
}

kx_wine_prefix() {
    if [ ! -f "$WINEPREFIX/.kestrix-ready-4" ]; then
        mkdir -p "$WINEPREFIX"
        local log="$WINEPREFIX.boot.log"
        if ! kx_wine wineboot -i >"$log" 2>&1; then
            kx_fail "Wine cannot start ($KX_FLAVOUR, $KX_WINE_LOADER): $(grep -m1 . "$log" || echo "wineboot failed")"
        fi
        wineserver -w
        local font=/usr/share/fonts/truetype/wqy/wqy-microhei.ttc
        cp "$font" "$WINEPREFIX/drive_c/windows/Fonts/"
        # Marlett draws the caption buttons; Debian's fonts-wine has it outside Wine's search path.
        cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
        touch "$WINEPREFIX/.kestrix-ready-4"
    fi
}

# The dialog faces as a CJK font, at every start: Wine rewrites its font substitutes whenever a
# program runs under another code page (the text tools' tests run under 936), which would leave
# "MS Shell Dlg" without Chinese glyphs for the programs after it.
kx_wine_fonts() {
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
    kx_wine regedit "$reg" >/dev/null 2>&1
}

# Starts Xvfb once when no display is set.
kx_display_start() {
    [ -n "${DISPLAY:-}" ] && return 0
    local n=90
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    KX_XVFB_PID=$!
    export DISPLAY=":$n"
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
    [ -e "/tmp/.X11-unix/X$n" ] || kx_fail "Xvfb did not start on display :$n"
}

# kx_wine_start [FLAVOUR]: the display, the flavour's prefix (default: the current flavour, or
# win32) and a persistent wineserver for quick starts. Stops the command with one line when
# Wine cannot start a program of that flavour.
kx_wine_start() {
    kx_wine_flavour "${1:-${KX_FLAVOUR:-win32}}"
    trap kx_harness_stop EXIT
    kx_display_start
    kx_wine_prefix
    wineserver -p >/dev/null 2>&1
    kx_wine_fonts
    # Into a file: Wine's services, started by the first program, keep a pipe open.
    local log="$WINEPREFIX.start.log"
    kx_wine cmd /c exit 0 >"$log" 2>&1 ||
        kx_fail "Wine cannot start a program ($KX_FLAVOUR, $KX_WINE_LOADER): $(grep -m1 . "$log" || echo "no message")"
}

# Ends every Wine process of the current prefix, then what this harness started for it.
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

# Ends everything: the current prefix's processes and the display.
kx_harness_stop() {
    kx_wine_stop
    if [ -n "$KX_XVFB_PID" ]; then
        kill "$KX_XVFB_PID" 2>/dev/null || true
        wait "$KX_XVFB_PID" 2>/dev/null || true
        KX_XVFB_PID=
    fi
}

# Remembers a background process so kx_wine_stop ends it.
kx_track() { KX_STARTED_PIDS+=("$1"); }
