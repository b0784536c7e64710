#!/usr/bin/env bash
# Installs everything the build, the run and the tests need on a Debian machine.
# Idempotent: packages already present are left alone.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"

need_apt=()
pkgs=(cmake make g++ googletest
      g++-mingw-w64-i686-posix binutils-mingw-w64-i686 mingw-w64-tools
      wine wine32:i386 xvfb xauth x11-apps imagemagick
      fonts-wqy-microhei fonts-wine fonts-liberation nsis python3 unicode-data
      python3-pil fonts-font-awesome fonts-dejavu-core fonts-dejavu-extra)
# node and npm: the machine's own when present (a distribution npm would clash with it).
command -v npm >/dev/null 2>&1 || pkgs+=(nodejs npm)
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || need_apt+=("$p")
done
if [ ${#need_apt[@]} -gt 0 ]; then
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    dpkg --add-architecture i386
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${need_apt[@]}"
fi

# MinGW: the posix thread model (std::thread, std::mutex in the Windows build).
for t in gcc g++; do
  alt=/usr/bin/i686-w64-mingw32-$t-posix
  [ -x "$alt" ] && update-alternatives --set i686-w64-mingw32-$t "$alt" >/dev/null 2>&1 || true
done

# node packages of the ExtendScript tests and the stand-in.
if [ ! -d "$here/node_modules/acorn" ]; then
  (cd "$here" && npm install --no-audit --no-fund --silent)
fi
