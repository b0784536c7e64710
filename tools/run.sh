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
source tools/demo-env.sh
# Headless there is no sound card: without an audio driver the panels' completion sounds stay
# silent instead of filling the output with ALSA's complaints.
[ $headless = 1 ] && WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winealsa.drv="
kx_wine_start "$flavour"
# Headless, the demo prints what its runs cost inside InDesign: DOM operations per run.
[ $headless = 1 ] && export KX_STANDIN_COST="$KX_ROOT/out/standin-cost.json"
kx_demo_start
app="$KX_DEMO_APP"
program=$KX_DEMO_PROGRAM
if [ $headless = 0 ]; then
    echo "Kestrix is running; close the toolbar to end."
    wait $program || true
else
    KX_SHOTS="$KX_ROOT/out/screenshots"
    rm -rf "$KX_SHOTS" && mkdir -p "$KX_SHOTS"  # only this run's screenshots
    # The contents panel at work on the sample book: a table of contents of the chapter
    # headings (paragraph style 章标题, third in the list), then an index of a few terms; the
    # book's last page is printed after each run.
    # The DOM operations of the last run the panel named for undo (its contents or index run).
    dom_cost() {
        node -e 'const runs = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8")).filter((r) => r.undo);
            const c = runs[runs.length - 1];
            console.log(`DOM operations of the ${process.argv[2]} run: ${c.total} (get ${c.get}, set ${c.set}, ` +
                `call ${c.call}, lookup ${c.lookup}, find ${c.find})`);' "$KX_STANDIN_COST" "$1"
    }
    contents_demo() {
        drive row 2
        drive panel-choose 11031 4 && drive panel-choose 11027 2 && drive panel-press 11010
        shot 07-contents-condition
        drive panel-press 11000 && shot 08-contents-confirm && drive panel-confirm
        dom_cost contents
        echo "Table of contents:" && drive last-page
        drive panel-press 11008 && drive panel-choose 11026 1 && drive panel-choose 11031 2
        # Wine reads the arguments in the locale's encoding.
        LC_ALL=C.UTF-8 drive panel-text 11028 "活字,雕版,排版,校对,行距" && drive panel-press 11010
        drive panel-press 11000 && drive panel-confirm && shot 09-contents-index
        dom_cost index
        echo "Word readings sent after the collation table: $(cat "$KX_BUILD/$flavour/readings/report.txt")"
        echo "Index (行距 and 校对 by their words):" && drive last-page
    }
    # The text tools on the same book: the sample replacement list over the whole document,
    # the GREP catalogue's practical expressions with one chosen, and a generated book source
    # file opened, cleaned and placed as a new story, then the book's pages numbered.
    quellin_demo() {
        drive row 3
        drive panel-press 11000 && drive panel-click 11074 && shot 10-quellin-replace
        drive panel-press 11000 && drive panel-confirm
        echo "After the sample replacement list:" && drive last-page
        drive panel-back && drive panel-press 11019 && drive panel-choose 11026 14
        drive panel-entry 11079 3 && shot 11-quellin-grep
        printf '[BT1]第九章　附录\r\n〖HT5"〗活字ＡＢ１２〓排版\\[注\\]\r\n[FK(W!]校对\r\n' > "$app/demo.fbd"
        drive panel-back && drive panel-press 11021 && drive panel-press 11006
        drive answer-open "$(windows_path "$app/demo.fbd")" && shot 12-quellin-book
        drive panel-press 11000 && sleep 2
        echo "Imported book text:" && drive last-story
        # 汉字页码: the book numbered in 中文数字 from its third page on.
        drive panel-back && drive panel-press 11014 && drive panel-choose 11032 1
        drive panel-text 11038 3 && drive panel-press 11000 && sleep 2 && shot 13-quellin-page-numbers
        echo "Page numbers (the first five):" && drive page-numbers | head -5
        # 字典词条: running heads of the chapter headings (章标题, third in the list), 3 mm
        # above the top margin; then the sub-panels of 标点偏移 and 标点悬挂 after their question.
        drive panel-back && drive panel-press 11017 && drive panel-choose 11028 1 && drive panel-choose 11031 3
        drive panel-text 11033 3 && shot 14-quellin-dictionary && drive panel-press 11000 && sleep 2
        echo "Running heads (the first five):" && drive running-heads | head -5
        drive panel-back && drive panel-press 11012 && drive panel-confirm && shot 15-quellin-punct-offset
        drive panel-back && drive panel-press 11013 && drive panel-confirm && shot 16-quellin-punct-hang
        # 全半角转换: a paragraph on a new last page, selected, turned full width (every class);
        # 段落排序: a list on a new last page sorted by reading (读音, 升序). Each page goes after.
        drive panel-back && drive new-page-text "Kestrix 2.0 (beta): 100% ready, see p. 12-15."
        drive panel-press 11007 && shot 17-quellin-full-width && drive panel-run 11006
        echo "The paragraph in full width:" && drive last-page && drive remove-last-page
        drive panel-back && LC_ALL=C.UTF-8 drive new-page-text "排版|活字|雕版|校对|印刷|装订"
        drive panel-press 11010 && shot 18-quellin-sort && drive panel-run 11000
        echo "The list sorted by reading:" && drive last-page && drive remove-last-page
        # 导出文本: the book's text in page order into S:\text\book.txt (the stand-in's sandbox,
        # Wine's S:), its first lines printed.
        local texts
        texts="$(dirname "$(kx_standin_exe)")/standin.state/s/text"
        mkdir -p "$texts"
        drive panel-back && drive panel-press 11005 && shot 19-quellin-export
        drive panel-press 11000 && drive answer-open 'S:\text\book.txt'
        drive panel-confirm
        echo "Exported text (the first lines):"
        head -8 "$texts/book.txt" | sed '1s/^\xEF\xBB\xBF//' | tr -d '\r'
        # 缩进对齐 (bullets chosen), 转曲导出 and 生成旁注 as they open.
        drive panel-back && drive panel-press 11015 && drive panel-click 11076 && shot 20-quellin-indent
        drive panel-back && drive panel-press 11016 && shot 21-quellin-outline
        drive panel-back && drive panel-press 11023 && shot 22-quellin-side-notes
    }
    # The basic tools: the book's statistics shown in the panel; a folder of camera files
    # previewed with a prefix in 改文件名 and copied under the new names; today's date in the
    # Chinese calendar goes into the first frame of the book's last page, which is printed; the
    # book's fonts checked for embedding; crop marks and a watermark on the book's first page;
    # serial codes laid out on a new document.
    morvex_demo() {
        local photos="$app/demo-photos" copies="$app/demo-photos-renamed" n
        rm -rf "$photos" "$copies" && mkdir -p "$photos" "$copies"
        for n in 0412 0413 0415 0420; do printf 'photo %s\n' "$n" > "$photos/IMG_$n.JPG"; done
        drive row 1 && drive panel-press 11000 && sleep 1 && drive panel-press 11002 && sleep 3
        shot 23-morvex-statistics && drive panel-back
        drive panel-press 11020 && drive panel-press 11000
        drive dialog-press 11000 && drive answer-folder "$(windows_path "$photos")"
        drive dialog-choose 11026 1 && LC_ALL=C.UTF-8 drive dialog-text 11028 "秋游_"
        drive dialog-text 11033 "" && drive dialog-press 11008 && shot 24-morvex-rename-preview
        drive dialog-press 1
        drive panel-press 11007 && drive answer-folder "$(windows_path "$copies")"
        drive panel-press 11006 && shot 25-morvex-rename-copied && drive panel-confirm
        echo "The sample folder copied under its new names:" && ls "$copies"
        drive panel-back && drive select-last-page
        drive panel-press 11023 && drive panel-choose 11028 4 && shot 26-morvex-dates
        drive panel-press 11000 && sleep 2
        echo "The last page with today's date in the Chinese calendar:" && drive last-page
        drive panel-back
        # 批量导出: the current document to PDF in S:\export, the stand-in's sandbox (Wine's S:).
        local out
        out="$(dirname "$(kx_standin_exe)")/standin.state/s/export"
        mkdir -p "$out"
        drive panel-press 11016 && drive panel-choose 11026 2 && drive panel-text 11034 'S:\export'
        shot 27-morvex-batch-export
        drive panel-press 11000 && drive panel-confirm
        for f in "$out"/*.pdf; do
            echo "Exported the current document to S:\\export\\$(basename "$f"):"
            # Its first 300 characters (head -c would cut a character and, under pipefail, the line end).
            grep -a '^%KXREC ' "$f" | cut -c8- |
                node -e 'let s = ""; process.stdin.on("data", (d) => (s += d)).on("end", () => {
                    s = s.trim();
                    console.log(s.length > 300 ? s.slice(0, 300) + " …" : s);
                })'
        done
        drive panel-back
        # 字体打包: the book's fonts (installed open fonts) listed, then the embedding check,
        # which reads the font files themselves and marks the protected ones.
        drive panel-press 11011 && drive panel-press 11006 && sleep 2
        drive panel-press 11008 && shot 28-morvex-font-check
        echo "字体打包, the embedding check:" && drive panel-message && drive panel-lines 11058
        # 裁切标记 with crosses around the book's first frame, then 添加水印: the book's first page
        # is printed with its crop marks and the watermark.
        drive panel-back && drive select-first-page
        drive panel-press 11008 && drive panel-choose 11031 1 && shot 29-morvex-crop-marks
        drive panel-press 11000 && sleep 2
        drive panel-back && drive panel-press 11007 && LC_ALL=C.UTF-8 drive panel-text 11036 "样书 仅供审阅"
        shot 30-morvex-watermark && drive panel-press 11000 && sleep 2
        echo "The book's first page with its crop marks and watermark:" && drive page-view
        # 自动编码: codes 1 to 25 laid out on a new document, 5 across and 5 down.
        drive panel-back && drive panel-press 11009
        drive panel-text 11033 25 && drive panel-text 11042 5 && drive panel-text 11046 5
        shot 31-morvex-serial-codes && drive panel-press 11000 && sleep 3
        echo "自动编码, the new document's first page:" && drive page-view
        drive panel-back
    }
    drive wait
    shot 01-toolbar
    drive row 1 && shot 02-morvex-panel
    drive row 2 && shot 03-contents-panel
    drive row 3 && shot 04-quellin-panel
    drive click 1003 && shot 05-collapsed
    drive click 1003 && shot 06-expanded
    contents_demo || echo "The contents demo did not finish."
    quellin_demo || echo "The text tools demo did not finish."
    morvex_demo || echo "The basic-tools demo did not finish."
    kx_demo_stop
    echo "Screenshots: $KX_SHOTS"
    echo "Settings written on close:"
    tr -d '\r' < "$app/Kestrix.ini"
fi
kx_standin_stop
kx_harness_stop
