#!/usr/bin/env bash
# compare-resources.sh DIST_ROOT: every program and plug-in of the 64-bit flavour carries the
# same resources (templates, string tables, bitmaps, scripts, version) as the 32-bit product,
# and each plug-in exports exactly getDlg, refDlg and closeDlg by their plain names in both.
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
    if ! cmp -s "$work/32.res" "$work/64.res"; then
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
