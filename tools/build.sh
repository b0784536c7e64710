# Build functions, sourced by the run and test commands (KX_ROOT set by the caller).
# KX_BUILD (build trees, Wine prefix) and KX_DIST (deliverables) may be set to work
# beside another build of the same checkout.
KX_BUILD="${KX_BUILD:-$KX_ROOT/build}"
KX_DIST="${KX_DIST:-$KX_ROOT/dist}"

kx_build_native() {
    cmake -S "$KX_ROOT" -B "$KX_BUILD/native" -DCMAKE_BUILD_TYPE=Debug >/dev/null
    cmake --build "$KX_BUILD/native" -j2
}

# Both Windows flavours, whatever this host runs: the 32-bit product in $KX_DIST/Kestrix with
# its installer, the 64-bit flavour in $KX_DIST/Kestrix-x64; their Wine tests in
# $KX_BUILD/win32 and $KX_BUILD/win64.
kx_build_windows() {
    kx_build_flavour win32 i686
    kx_build_flavour win64 x86_64
}

# kx_build_flavour FLAVOUR ARCH
kx_build_flavour() {
    cmake -S "$KX_ROOT" -B "$KX_BUILD/$1" -DCMAKE_BUILD_TYPE=Release -DKX_DIST_ROOT="$KX_DIST" \
          -DCMAKE_TOOLCHAIN_FILE="$KX_ROOT/cmake/mingw-$2.cmake" >/dev/null
    cmake --build "$KX_BUILD/$1" -j2
}

# Where a flavour's program and plug-ins land.
kx_dist_of() { [ "$1" = win64 ] && echo "$KX_DIST/Kestrix-x64" || echo "$KX_DIST/Kestrix"; }
