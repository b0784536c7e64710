# Which Windows flavours this host can run, sourced by the set-up, run and test commands.
#
# The product is 32-bit; a 64-bit flavour of every Windows binary is built beside it. Some
# 64-bit kernels refuse 32-bit programs (32-bit emulation switched off): there Wine's 32-bit
# loader cannot start, and only the 64-bit flavour runs. Whether this host is one of them is
# found out by starting a tiny 32-bit Linux program, once per run: the result is exported, so
# the commands a run starts take it over.
#
# Setting KX_WIN64_ONLY=1 takes the path of a host without 32-bit support on any host, so that
# path can be tried and kept working where both run.
#
# Sets and exports:
#   KX_FLAVOURS           "win32 win64" or "win64"
#   KX_WIN32_UNAVAILABLE  why the 32-bit flavour cannot run here ("" when it can)

kx_host_flavours() {
    [ -n "${KX_FLAVOURS:-}" ] && return 0
    KX_WIN32_UNAVAILABLE=""
    if [ "${KX_WIN64_ONLY:-0}" = 1 ]; then
        KX_WIN32_UNAVAILABLE="KX_WIN64_ONLY=1 asks for the path of a host without 32-bit support"
    else
        local why
        why="$(kx_try_i386_program)" || KX_WIN32_UNAVAILABLE="this host does not start 32-bit programs ($why)"
    fi
    if [ -n "$KX_WIN32_UNAVAILABLE" ]; then KX_FLAVOURS="win64"; else KX_FLAVOURS="win32 win64"; fi
    export KX_FLAVOURS KX_WIN32_UNAVAILABLE
}

# Starts a 93-byte i386 ELF program that only exits with status 0. Fails, printing what the
# system said, when the host does not run it.
kx_try_i386_program() {
    # In the build tree rather than /tmp, which may forbid running programs.
    local dir="${KX_BUILD:-$KX_ROOT/build}" prog out
    mkdir -p "$dir"
    prog="$dir/i386-probe"
    printf '\177\105\114\106\001\001\001\000\000\000\000\000\000\000\000\000\002\000\003\000\001\000\000\000\124\200\004\010\064\000\000\000\000\000\000\000\000\000\000\000\064\000\040\000\001\000\000\000\000\000\000\000\001\000\000\000\000\000\000\000\000\200\004\010\000\200\004\010\135\000\000\000\135\000\000\000\005\000\000\000\000\020\000\000\270\001\000\000\000\061\333\315\200' >"$prog"
    chmod +x "$prog"
    if out="$("$prog" 2>&1)"; then
        rm -f "$prog"
        return 0
    fi
    rm -f "$prog"
    # bash words it "cannot execute binary file: Exec format error"; keep the system's part.
    out="${out##*: }"
    echo "${out:-a 32-bit test program did not run}"
    return 1
}
