# Build functions, sourced by the run and test commands (KX_ROOT set by the caller).
# KX_BUILD (build trees, Wine prefix) and KX_DIST (deliverables) may be set to work
# beside another build of the same checkout.
KX_BUILD="${KX_BUILD:-$KX_ROOT/build}"
KX_DIST="${KX_DIST:-$KX_ROOT/dist}"

kx_build_native() {
    cmake -S "$KX_ROOT" -B "$KX_BUILD/native" -DCMAKE_BUILD_TYPE=Debug >/dev/null
    cmake --build "$KX_BUILD/native" -j2
}

# The Windows deliverables in $KX_DIST and the Wine tests in $KX_BUILD/win32.
kx_build_windows() {
    cmake -S "$KX_ROOT" -B "$KX_BUILD/win32" -DCMAKE_BUILD_TYPE=Release -DKX_DIST_ROOT="$KX_DIST" \
          -DCMAKE_TOOLCHAIN_FILE="$KX_ROOT/cmake/mingw-i686.cmake" >/dev/null
    cmake --build "$KX_BUILD/win32" -j2
}
