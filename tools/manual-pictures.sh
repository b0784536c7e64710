#!/usr/bin/env bash
# Makes the manual's pictures in docs/manual/img: the toolbar and every tool's panel in Simplified
# Chinese (img/zh) and English (img/en), and pages of the sample book before and after the tools
# that change the layout (img/doc). Builds the flavour this host runs and drives it on the
# stand-in InDesign with the run command's demo machinery (tools/demo-env.sh), on a virtual
# display of its own. Rerun it after changing a panel: it replaces every picture.
set -eEuo pipefail
# A failing step stops the run and names itself, so that no picture shows less than it claims.
trap 'echo "error: line $LINENO: $BASH_COMMAND" >&2' ERR
KX_ROOT="$(cd "$(dirname "$0")/.." && pwd)"
cd "$KX_ROOT"
source tools/host-flavours.sh
kx_host_flavours
bash tools/setup.sh
source tools/build.sh
flavour="${KX_FLAVOURS%% *}"
if [ "$flavour" = win32 ]; then kx_build_flavour win32 i686; else kx_build_flavour win64 x86_64; fi

unset DISPLAY  # the same virtual screen whatever the desktop
source tools/wine-env.sh
source tools/standin-env.sh
source tools/demo-env.sh
WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winealsa.drv="  # no sound card: the completion sounds stay silent
kx_wine_start "$flavour"

work="$KX_ROOT/out/manual-pictures"
rm -rf "$work" && mkdir -p "$work/zh" "$work/en" "$work/doc"
python=/usr/bin/python3  # Debian's, with Pillow (python3-pil)

# open_tool BUTTON: presses a grid button and gives its sub-panel the time to show (the press is
# posted: a control verb sent at once would find the grid still there).
open_tool() { drive panel-press "$1"; sleep 1; }

# tool PLUGIN SLUG BUTTON HOW: the picture PLUGIN-SLUG of the tool behind grid button BUTTON.
# HOW: panel (its sub-panel), ask (its sub-panel, after its question is answered) or direct (a
# command without a panel: the question it asks, answered No).
tool() {
    open_tool "$3"
    case "$4" in
        direct) shot "$1-$2" dialog; drive dialog-press 7; return ;;
        ask) drive panel-confirm ;;
    esac
    shot "$1-$2" panel
    drive panel-back
}

morvex_pictures() {
    drive row 1; shot morvex panel
    open_tool 11000; drive panel-press 11002; sleep 3  # a report to show
    shot morvex-statistics panel; drive panel-back
    tool morvex break-text 11005 panel
    tool morvex import-pdf 11006 panel
    tool morvex watermark 11007 panel
    tool morvex crop-marks 11008 panel
    tool morvex numbering 11009 panel
    tool morvex offset 11010 panel
    open_tool 11011; drive panel-press 11006; sleep 2  # the book's fonts listed
    shot morvex-font-pack panel; drive panel-back
    tool morvex clear-pasteboard 11012 direct
    tool morvex fit-page 11013 direct
    tool morvex outlines 11014 direct
    tool morvex auto-save 11015 panel
    tool morvex batch-export 11016 panel
    tool morvex footnotes 11017 panel
    tool morvex ungroup 11018 direct
    tool morvex columns 11019 panel
    tool morvex file-tools 11020 panel
    # 改文件名's rules: a folder of camera files previewed with a prefix.
    local photos=/tmp/kestrix-manual-photos n  # a short path, the same on every machine
    rm -rf "$photos"; mkdir -p "$photos"
    for n in 0412 0413 0415 0420; do printf 'photo %s\n' "$n" > "$photos/IMG_$n.JPG"; done
    open_tool 11020; drive panel-press 11000
    drive dialog-press 11000; drive answer-folder "$(windows_path "$photos")"
    drive dialog-choose 11026 1; drive dialog-text 11028 "trip_"; drive dialog-text 11033 ""
    drive dialog-press 11008; shot morvex-file-tools-rules dialog
    drive dialog-press 2; drive panel-back
    tool morvex text-effects 11021 panel
    tool morvex dimensions 11022 panel
    tool morvex dates 11023 panel
}

contents_pictures() {
    drive row 2
    # A condition: the chapter headings' paragraph style (章标题, third in the list).
    drive panel-choose 11031 4; drive panel-choose 11027 2; drive panel-press 11010
    shot contents panel
    drive panel-press 11011; shot contents-parameters dialog; drive dialog-press 2
    drive panel-press 11012; shot contents-convert dialog; drive dialog-press 2
}

quellin_pictures() {
    drive row 3; shot quellin panel
    tool quellin batch-replace 11000 panel
    tool quellin export-text 11005 panel
    tool quellin format-text 11006 panel
    tool quellin full-half 11007 panel
    tool quellin thousands 11008 panel
    tool quellin orphans 11009 panel
    tool quellin para-sort 11010 panel
    tool quellin reverse-vertical 11011 direct
    tool quellin punct-offset 11012 ask
    tool quellin punct-hang 11013 ask
    tool quellin page-numbers 11014 panel
    tool quellin indent-align 11015 panel
    tool quellin outline-export 11016 panel
    tool quellin dictionary 11017 panel
    tool quellin conditional-text 11018 panel
    # 正则查寻 with a category and an entry chosen.
    open_tool 11019; drive panel-choose 11026 14; drive panel-entry 11079 3
    shot quellin-search-grep panel; drive panel-back
    tool quellin split-paragraphs 11020 direct
    tool quellin import-book 11021 panel
    tool quellin clear-shortcuts 11022 panel
    tool quellin side-notes 11023 panel
}

# page NAME N: page N of the front document (from 0; negative from the end) drawn as doc/NAME.
page() {
    { printf 'var kxPage=%s;\n' "$2"; cat tools/manual/page_items.jsx; } > "$work/page.jsx"
    drive script "$(windows_path "$work/page.jsx")" > "$work/page.json"
    "$python" tools/manual/draw_page.py "$work/page.json" "$work/doc/$1.png"
}

# The layout tools at work on the sample book, each picture after one tool: page 1 (序言) and
# page 3 (第一章, its first body page) as they were, then with crop marks around the first page's
# frame, a watermark, running heads, Chinese page numbers placed automatically;
# the table of contents and the index (new last pages); side notes on a new page of marked text.
document_pictures() {
    page book-first 0; page book-chapter 2
    drive select-first-page; drive row 1
    open_tool 11008; drive panel-choose 11031 1; drive panel-run 11000
    page crop-marks 0; drive panel-back
    open_tool 11007; drive panel-text 11036 "样书 仅供审阅"; drive panel-run 11000
    page watermark 2; drive panel-run 11006; drive panel-back  # 清除: the next pictures go without
    drive row 3; open_tool 11017; drive panel-choose 11028 1; drive panel-choose 11031 3
    drive panel-text 11033 3; drive panel-run 11000
    page running-heads 2; drive panel-run 11001; drive panel-back  # 恢复 takes them away again
    open_tool 11014; drive panel-choose 11032 1; drive panel-choose 11028 1
    drive panel-run 11000
    page page-numbers 2; drive panel-back
    drive row 2; drive panel-press 11008
    drive panel-choose 11026 0; drive panel-choose 11031 4; drive panel-choose 11027 2; drive panel-press 11010
    drive panel-press 11000; drive panel-confirm; page contents -1
    drive panel-press 11008; drive panel-choose 11026 1; drive panel-choose 11031 2
    drive panel-text 11028 "活字,雕版,排版,校对"; drive panel-press 11010
    drive panel-press 11000; drive panel-confirm; page index -1
    drive new-page-text "活字印刷术由毕昇发明【北宋庆历年间】，比欧洲早约四百年。|谷登堡在美因茨印出《四十二行圣经》【约1455年】，西方印刷从此兴起。"
    page side-notes-before -1
    drive row 3; open_tool 11023; drive panel-text 11040 12; drive panel-text 11067 2
    drive panel-run 11000; page side-notes -1
}

export LC_ALL=C.UTF-8  # Wine reads the arguments in the locale's encoding
for language in zh en; do
    KX_SHOTS="$work/$language"
    kx_demo_start "mul=$([ $language = zh ] && echo 1 || echo 3)"
    drive wait
    shot toolbar toolbar
    drive click 1017; shot preferences dialog; drive cancel
    drive click 1016; shot guide dialog; drive cancel
    morvex_pictures
    contents_pictures
    quellin_pictures
    if [ $language = zh ]; then document_pictures; fi
    kx_demo_stop
    kx_standin_stop
done
kx_harness_stop

# Into docs/manual/img: an 8-bit palette where it looks the same (no channel off by more than 1 %
# on average), no date chunks (a rerun changes only what changed), none over 200 KB.
img="$KX_ROOT/docs/manual/img"
status=0
for folder in zh en doc; do
    rm -rf "${img:?}/$folder" && mkdir -p "$img/$folder"
    for shot in "$work/$folder"/*.png; do
        out="$img/$folder/$(basename "$shot")"
        convert "$shot" -strip -dither None -colors 256 -define png:exclude-chunks=date,time "PNG8:$out"
        error="$(compare -metric RMSE "$shot" "$out" null: 2>&1 | sed 's/.*(\(.*\))/\1/')" || true
        if awk -v e="$error" 'BEGIN { exit !(e > 0.01) }'; then
            convert "$shot" -strip -define png:exclude-chunks=date,time "$out"
        fi
        if [ "$(stat -c %s "$out")" -gt 204800 ]; then
            echo "error: $out is over 200 KB" >&2
            status=1
        fi
    done
done
echo "Pictures: $img"
exit $status
