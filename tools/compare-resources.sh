#!/usr/bin/env bash
# compare-resources.sh DIST_ROOT: every program and plug-in of the 64-bit flavour carries the
# same resources (templates, string tables, bitmaps, scripts, version) as the 32-bit product,
# and each plug-in exports exactly getDlg, refDlg and closeDlg by their plain names in both.
# The manifest alone differs: each names its own flavour's architecture.
set -euo pipefail
dist="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0 count=0
for product in "$dist/Kestrix/Kestrix.exe" "$dist"/Kestrix/plugins/*.pln; do
    file="${product#"$dist/Kestrix/"}"
    other="$dist/Kestrix-x64/$file"
    if [ ! -f "$other" ]; then
        echo "$file: missing from the 64-bit flavour"; status=1; continue
    fi
    i686-w64-mingw32-windres -J coff -O res -i "$product" -o "$work/32.res"
    x86_64-w64-mingw32-windres -J coff -O res -i "$other" -o "$work/64.res"
    if ! python3 - "$work/32.res" "$work/64.res" <<'PY'; then
import re, struct, sys
# A .res file is a row of entries: data size, header size, then the header (type and name,
# each a 0xFFFF-prefixed number or a string) and the data, each padded to four bytes.
def entries(path):
    data, at, out = open(path, "rb").read(), 0, []
    while at + 8 <= len(data):
        size, head = struct.unpack_from("<II", data, at)
        header, body = data[at + 8:at + head], data[at + head:at + head + size]
        if header[:4] == b"\xff\xff\x18\x00":  # RT_MANIFEST: the architecture set aside
            body = re.sub(rb'processorArchitecture="[^"]*"', b'processorArchitecture=""', body)
        out.append((header, body))
        at += (head + size + 3) & ~3
    return out
sys.exit(entries(sys.argv[1]) != entries(sys.argv[2]))
PY
        echo "$file: resources differ between the flavours"; status=1; continue
    fi
    case "$file" in *.pln)
        for pair in "i686:$product" "x86_64:$other"; do
            names="$("${pair%%:*}-w64-mingw32-objdump" -p "${pair#*:}" |
                     sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/s/^\s*\[ *[0-9]*\] //p' | tr '\n' ' ')"
            if [ "$names" != "closeDlg getDlg refDlg " ]; then
                echo "$file (${pair%%:*}): exports \"$names\""; status=1; continue 2
            fi
        done
    esac
    count=$((count + 1))
done
[ $count -gt 0 ] || { echo "no binaries found in $dist/Kestrix"; status=1; }
echo "$count binaries with the same resources in both flavours"
exit $status
