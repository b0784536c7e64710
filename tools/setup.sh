#!/usr/bin/env bash
# Installs everything the build, the run and the tests need on a Debian machine.
# Idempotent: packages already present are left alone. Wine comes in the flavours this host
# runs (tools/host-flavours.sh): 32-bit Wine only where 32-bit programs start.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
KX_ROOT="${KX_ROOT:-$here}"
source "$here/tools/host-flavours.sh"
kx_host_flavours

need_apt=()
pkgs=(cmake make g++ googletest
      g++-mingw-w64-i686-posix binutils-mingw-w64-i686
      g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-tools
      wine wine64 xvfb xauth x11-apps imagemagick
      fonts-wqy-microhei fonts-wine fonts-liberation nsis python3 unicode-data
      python3-pil python3-markdown fonts-font-awesome fonts-dejavu-core fonts-dejavu-extra
      clang libclang-rt-14-dev
      fonts-wqy-zenhei fonts-arphic-uming fonts-urw-base35 fonts-ipafont-gothic fonts-freefont-otf
      fonts-dejavu)
# node and npm: the machine's own when present (a distribution npm would clash with it).
command -v npm >/dev/null 2>&1 || pkgs+=(nodejs npm)
[ -z "$KX_WIN32_UNAVAILABLE" ] && pkgs+=(wine32:i386)
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || need_apt+=("$p")
done
if [ ${#need_apt[@]} -gt 0 ]; then
  if [ -z "$KX_WIN32_UNAVAILABLE" ] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    dpkg --add-architecture i386
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${need_apt[@]}"
fi

# MinGW: the posix thread model (std::thread, std::mutex in the Windows build).
for arch in i686 x86_64; do
  for t in gcc g++; do
    alt=/usr/bin/$arch-w64-mingw32-$t-posix
    [ -x "$alt" ] && update-alternatives --set $arch-w64-mingw32-$t "$alt" >/dev/null 2>&1 || true
  done
done

# node packages of the ExtendScript tests and the stand-in, again whenever the lock file lists
# something newer than what was installed (npm records that in node_modules/.package-lock.json).
if [ ! -f "$here/node_modules/.package-lock.json" ] ||
   [ "$here/package-lock.json" -nt "$here/node_modules/.package-lock.json" ]; then
  (cd "$here" && npm install --no-audit --no-fund --silent)
fi
