#!/usr/bin/env bash
# The run command: installs what is missing, builds Kestrix and starts it under Wine, talking
# to the stand-in InDesign with the sample document open. With a display it runs until the
# toolbar is closed; headless it runs a short demo and saves screenshots in out/screenshots.
# It starts the 32-bit product where this host runs 32-bit programs, else the 64-bit flavour.
set -euo pipefail
KX_ROOT="$(cd "$(dirname "$0")/.." && pwd)"
cd "$KX_ROOT"
source tools/host-flavours.sh
kx_host_flavours
bash tools/setup.sh
source tools/build.sh
kx_build_windows
flavour="${KX_FLAVOURS%% *}"
if [ "$flavour" = win32 ]; then
    echo "Starting the 32-bit Kestrix ($(kx_dist_of win32))."
else
    echo "Starting the 64-bit Kestrix ($(kx_dist_of win64)): $KX_WIN32_UNAVAILABLE."
fi

headless=0
[ -z "${DISPLAY:-}" ] && headless=1
source tools/wine-env.sh
source tools/standin-env.sh
# Headless there is no sound card: without an audio driver the panels' completion sounds stay
# silent instead of filling the output with ALSA's complaints.
[ $headless = 1 ] && WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winealsa.drv="
kx_wine_start "$flavour"
sample="$KX_ROOT/standin/samples/book.json"
[ -f "$sample" ] || sample=""
kx_standin_start "$sample"

# The program runs from a copy of dist/, so its Kestrix.ini stays out of the build output.
app="$KX_ROOT/out/Kestrix"
rm -rf "$app" && mkdir -p "$app" && cp -r "$(kx_dist_of "$flavour")/." "$app/"
# The three plug-ins of the package as the toolbar's rows: morvex, contents, quellin.
printf '[main]\r\nmenu=1|4|11|\r\n' > "$app/Kestrix.ini"
drive() { kx_wine "$KX_BUILD/$flavour/tools/drive/kxdrive.exe" "$@"; }

kx_wine "$app/Kestrix.exe" &
program=$!
if [ $headless = 0 ]; then
    echo "Kestrix is running; close the toolbar to end."
    wait $program || true
else
    shots="$KX_ROOT/out/screenshots"
    mkdir -p "$shots"
    shot() { sleep 1; import -window root "$shots/$1.png"; }
    # The contents panel at work on the sample book: a table of contents of the chapter
    # headings (paragraph style 章标题, third in the list), then an index of a few terms; the
    # book's last page is printed after each run.
    contents_demo() {
        drive row 2
        drive panel-choose 11031 4 && drive panel-choose 11027 2 && drive panel-press 11010
        shot 07-contents-condition
        drive panel-press 11000 && shot 08-contents-confirm && drive panel-confirm
        echo "Table of contents:" && drive last-page
        drive panel-press 11008 && drive panel-choose 11026 1 && drive panel-choose 11031 2
        # Wine reads the arguments in the locale's encoding.
        LC_ALL=C.UTF-8 drive panel-text 11028 "活字,雕版,排版,校对" && drive panel-press 11010
        drive panel-press 11000 && drive panel-confirm && shot 09-contents-index
        echo "Index:" && drive last-page
    }
    # The basic tools: the file tools preview the renaming of a sample folder (rule 去除全部数字)
    # and copy it under the new names; then a Chinese-calendar date goes into the book's last
    # page, which is printed.
    morvex_demo() {
        local files="$KX_ROOT/out/demo-files"
        rm -rf "$files" && mkdir -p "$files/photos" "$files/copies"
        for n in IMG_0001.JPG IMG_0002.JPG IMG_0003.JPG "notes 2024.txt"; do echo "$n" > "$files/photos/$n"; done
        local win="Z:${files//\//\\}"
        drive row 1
        drive panel-press 11020 && drive panel-press 11000 && drive dialog-press 11000
        drive pick-folder "$win\\photos"
        # The folder picker is driven from outside: go on only with the folder meant.
        local shown
        shown="$(drive dialog-text 11027 | tr -d '\r')"
        if [ "$shown" != "$win\\photos" ]; then
            drive dialog-press 2 && drive panel-press 11005
            echo "The folder picker took \"$shown\", not the sample folder; the file tools were not run."
        else
            drive dialog-choose 11026 6 && drive dialog-press 11008
            shot 10-morvex-rename-preview
            drive dialog-press 1 && drive panel-press 11007 && drive pick-folder "$win\\copies"
            if [ "$(drive panel-read 11028 | tr -d '\r')" = "$win\\copies" ]; then
                drive panel-press 11006 && shot 11-morvex-copied && drive dialog-press 1
                echo "Copied by the file tools:" && ls "$files/copies"
            else
                echo "The folder picker did not take the copy folder; nothing was copied."
            fi
            drive panel-press 11005
        fi
        drive select-last-page
        drive panel-press 11023 && drive panel-choose 11028 4 && shot 12-morvex-dates
        drive panel-press 11000 && sleep 2
        echo "The last page with today's date in the Chinese calendar:" && drive last-page
        drive panel-press 11005
    }
    drive wait
    shot 01-toolbar
    drive row 1 && shot 02-morvex-panel
    drive row 2 && shot 03-contents-panel
    drive row 3 && shot 04-quellin-panel
    drive click 1003 && shot 05-collapsed
    drive click 1003 && shot 06-expanded
    contents_demo || echo "The contents demo did not finish."
    morvex_demo || echo "The basic-tools demo did not finish."
    drive close
    wait $program || true
    echo "Screenshots: $shots"
    echo "Settings written on close:"
    tr -d '\r' < "$app/Kestrix.ini"
fi
kx_standin_stop
kx_harness_stop
