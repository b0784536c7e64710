# Build functions, sourced by the run and test commands.
kx_build_native() {
    cmake -S "$KX_ROOT" -B "$KX_ROOT/build/native" -DCMAKE_BUILD_TYPE=Debug >/dev/null
    cmake --build "$KX_ROOT/build/native" -j2
}

# The Windows deliverables in dist/ and the Wine tests in build/win32.
kx_build_windows() {
    cmake -S "$KX_ROOT" -B "$KX_ROOT/build/win32" -DCMAKE_BUILD_TYPE=Release \
          -DCMAKE_TOOLCHAIN_FILE="$KX_ROOT/cmake/mingw-i686.cmake" >/dev/null
    cmake --build "$KX_ROOT/build/win32" -j2
}
