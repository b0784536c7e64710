'use strict';
// DOM operations of every command the plug-ins send, per unit of what the command works through
// (paragraph, page, hit, footnote, item), on the sample book and on the book scaled two and four
// times, in each scope the command offers: "selection" with a story's frame (or its text, its
// frames, an insertion point) selected, "document" with the panel's whole-document choice or
// nothing selected. Each command is composed by the plug-in's own C++ (the native compose tools:
// build the native tree first) and runs on a fresh session of the book, after what it needs
// there (a restore after its apply, a conversion back after the one there). The stand-in counts
// each member access a body makes on a DOM object, as a round trip to InDesign costs one.
// Prints one row per command and scope: operations per unit at each size, the growth from the
// book to the x4 book, and the slowest run's processor seconds on the x4 book. Runs here may take
// up to TIME_LIMIT_MS; a command is flagged when it takes half the stand-in's 20 s limit, which
// on a busy machine would stop it.
//   node bench/command_cost.bench.js [FILTER]     (only the commands whose name holds FILTER)
const fs = require('fs');
const path = require('path');
const { scaledBook, footnotedBook, verticalBook } = require('./scaled_book');
const { costSession, runCounted } = require('./cost_run');
const { composeContents } = require('../tests/jsx/contents_compose');
const { composeIndex, composeConversion } = require('../tests/jsx/index_helpers');
const { sentChunks } = require('../tests/jsx/collation_files');
const { morvexCompose } = require('../tests/jsx/morvex_compose');
const { compose: exportCompose } = require('../tests/jsx/morvex_export_compose');
const { quellinCompose, formatRuns } = require('../tests/jsx/quellin_compose');
const { replaceScript, grepSendScript, transferRuns, tool } = require('../tests/jsx/quellin_tool');
const { makePdf } = require('../standin/model/pdf');

const SIZES = [1, 2, 4];
const TIME_LIMIT_MS = 120000;
const NEAR_LIMIT_MS = 10000;
const BOUND = 50;
const ROOT = path.join(__dirname, '..');
const body = (plugin, name) => fs.readFileSync(path.join(ROOT, 'plugins', plugin, name), 'utf8');

const DOCS = { book: scaledBook, footnoted: footnotedBook, vertical: verticalBook };

// The body story is stories[1]; its frames thread the body pages.
const BODY = 'app.activeDocument.stories[1]';
const SELECT = {
  frame: `app.selection = [${BODY}.textContainers[0]];`,
  frames: `var f = ${BODY}.textContainers, a = []; for (var i = 0; i < f.length; i++) a.push(f[i]); app.selection = a;`,
  allFrames: 'var f = app.activeDocument.textFrames, a = []; for (var i = 0; i < f.length; i++) a.push(f[i]); app.selection = a;',
  text: `app.selection = [${BODY}.texts[0]];`,
  point: `app.selection = [${BODY}.insertionPoints[0]];`,
  none: 'app.selection = NothingEnum.NOTHING;',
  kept: '"";',
};

const sum = (collection, member) => `(function () { var c = app.activeDocument.${collection}, n = 0;` +
  ` for (var i = 0; i < c.length; i++) n += c[i].${member}.length; return n; })()`;
// Each unit as the number a script counts before the command runs.
const UNITS = {
  paragraph: { selection: `${BODY}.paragraphs.length`, document: sum('stories', 'paragraphs') },
  page: 'app.activeDocument.pages.length',
  frame: `${BODY}.textContainers.length`,
  item: 'app.activeDocument.allPageItems.length',
  footnote: sum('stories', 'footnotes'),
  style: 'app.activeDocument.allParagraphStyles.length + app.activeDocument.allCharacterStyles.length',
  font: 'app.activeDocument.fonts.length',
};

const CASES = [];
// One row: `scopes` maps each scope to its settings ({ select, doc, before, run, unit });
// `shared` holds what the scopes have in common. The selection is made before the `before`
// scripts and again after them.
function command(name, shared, scopes = { selection: {} }) {
  for (const [scope, own] of Object.entries(scopes)) CASES.push({ name, scope, select: 'frame', doc: 'book', before: () => [], ...shared, ...own });
}
// Selection: the frame selected (or `select`); document: the panel's document choice.
const bothScopes = (run, select = 'frame') => ({ selection: { select, run: () => run(0) }, document: { select: 'none', run: () => run(1) } });

// ---- contents: contents and index runs, their conversions, the collation table
const KEYWORDS = '活字,雕版,排版,校对,印刷,汉字,目录,索引';
const HEADINGS = [['pstyle', '2:章标题'], ['pstyle', '3:节标题'], ['pstyle', '4:小节标题']];
const HITS = '\nString(resultsArr.length)';
const contentsRun = () => composeContents({}, HEADINGS);
const indexRun = () => composeIndex({ sort: 1 }, [['keywords', KEYWORDS]]);
const LAST_STORY = 'var s = app.activeDocument.stories; app.selection = [s[s.length - 1].textContainers[0]];';
const lastStoryLines = 'app.activeDocument.stories[app.activeDocument.stories.length - 1].paragraphs.length';
command('目录 contents', { select: 'none', unit: 'hit', run: () => [contentsRun() + HITS] }, { document: {} });
command('索引 index', { select: 'none', unit: 'hit', collation: true, run: () => [indexRun() + HITS] }, { document: {} });
command('索引 index, column letters', { select: 'none', unit: 'hit', collation: true,
  run: () => [composeIndex({ sort: 1, column: 1 }, [['keywords', KEYWORDS]]) + HITS] }, { document: {} });
// A conversion's unit is a line it writes (an index line holds a page list, a contents line one).
command('目录索引转换 contents to index', { select: 'kept', collation: true, unit: 'line', units: lastStoryLines, countAfter: true,
  before: () => [contentsRun(), LAST_STORY], run: () => [composeConversion(0, { sort: 1 })] });
command('目录索引转换 index to contents', { select: 'kept', collation: true, unit: 'line', units: lastStoryLines, countAfter: true,
  before: () => [indexRun(), LAST_STORY], run: () => [composeConversion(1, {})] });
command('collation table', { select: 'none', unit: 'chunk', units: String(sentChunks().length), run: () => sentChunks() }, { document: {} });

// ---- the lists the panels fill from the document
for (const [query, unit] of [['paragraph_styles', 'style'], ['character_styles', 'style'], ['fonts', 'font'], ['pages', 'page'],
  ['pdf_presets', 'page']]) {
  command('query ' + query, { unit, run: () => [body('frame', path.join('queries', query + '.jsx'))] }, { document: {} });
}

// ---- morvex
for (const [item, unit] of [[0, 'paragraph'], [1, 'page'], [2, 'paragraph'], [3, 'paragraph']]) {
  command('数据统计 item ' + item, { unit }, {
    selection: { select: 'text', run: () => [morvexCompose('statistics', { item, scope: 1, language: 1 })] },
    document: { run: () => [morvexCompose('statistics', { item, scope: 0, language: 1 })] },
    'active page': { unit: 'page', run: () => [morvexCompose('statistics', { item, scope: 2, language: 1 })] },
  });
}
for (const entry of [0, 1, 2]) command('断开文本 break ' + entry, { unit: 'frame', run: () => [morvexCompose('break', { entry })] });
command('断开文本 link selected', { unit: 'frame', units: 'app.activeDocument.textFrames.length', select: 'allFrames',
  before: () => [morvexCompose('break', { entry: 2 })], run: () => [morvexCompose('break', { entry: 3 })] });
command('断开文本 link all', { unit: 'frame', units: 'app.activeDocument.textFrames.length', select: 'none', before: () => [SELECT.frame, morvexCompose('break', { entry: 2 })],
  run: () => [morvexCompose('break', { entry: 4 })] }, { document: {} });
command('导入PDF import', { select: 'none', unit: 'page', pdf: true, units: '6',
  run: () => [morvexCompose('import-pdf', { path: 'C:\\样书\\cost.pdf', sp: 0 })] }, { document: {} });
command('添加水印 watermark add', { unit: 'page', run: () => [morvexCompose('watermark-add', {}).replace(/^message.*\n/, '')] }, { document: {} });
command('添加水印 watermark remove', { unit: 'page', before: () => [morvexCompose('watermark-add', {})],
  run: () => [morvexCompose('watermark-remove', {})] }, { document: {} });
command('裁切标记 crop marks', { unit: 'page', run: () => [morvexCompose('crop-marks', {})] }, { selection: { select: 'frames', unit: 'frame' } });
for (const pages of [0, 2]) {
  command('批量位移 offset, pages ' + pages, { unit: 'item', run: () => [morvexCompose('batch-offset', { pages, x: '1', y: '1' })] }, { document: {} });
}
command('批量位移 resize frames', { unit: 'item', run: () => [morvexCompose('batch-offset', { action: 1, x: '1', y: '1' })] }, { document: {} });
command('字体打包 font list', { unit: 'font', run: () => [body('morvex', 'jsx/font_list.jsx')] }, { document: {} });
command('字体打包 font pack', { unit: 'font', run: () => [morvexCompose('font-pack', { index: -1, folder: 'C:\\out' })] }, { document: {} });
// Codes as many as the book's body has paragraphs: into the text at an insertion point, or as a
// grid of frames on a new document.
command('自动编码 serial codes', { unit: 'code', units: (times) => 260 * times }, {
  selection: { select: 'point', run: (times) => [morvexCompose('numbering', { output: 1, to: 260 * times })] },
  document: { select: 'none', run: (times) => [morvexCompose('numbering', { output: 0, to: 260 * times })] },
});
for (const [button, name] of [['11012', '清粘贴板 clear pasteboard'], ['11013', '适应页面 fit page'], ['11014', '一键转曲 outlines'],
  ['11018', '取消编组 ungroup']]) {
  command(name, { unit: 'item', run: () => [morvexCompose('direct', button)] }, { selection: { select: 'frames' }, document: { select: 'none' } });
}
command('自动存盘 autosave install', { select: 'none', unit: 'page',
  run: () => [exportCompose('install', { folder: 'C:\\bak', minutes: '3', files: 3, days: 6 })] }, { document: {} });
command('自动存盘 autosave run', { select: 'none', unit: 'page', saved: true,
  run: () => [exportCompose('autosave', { folder: 'C:\\bak', minutes: '3', files: 3, days: 6 })] }, { document: {} });
for (const stop of ['autosave_stop', 'autosave_uninstall']) {
  command('自动存盘 ' + stop, { select: 'none', unit: 'page', run: () => [exportCompose('body', stop)] }, { document: {} });
}
for (const [format, name] of [[0, 'PDF'], [1, 'JPG'], [2, 'HTML'], [3, 'EPS'], [4, 'TXT']]) {
  command('批量导出 export ' + name, { select: 'none', unit: 'page', saved: true,
    run: () => [exportCompose('open', { format, param: 0, folder: 'C:\\out', all: 0 })] }, { document: {} });
}
const FOOTNOTES = [[0, 'to endnotes'], [1, 'endnotes back', 0], [2, 'to tagged'], [3, 'tagged back', 2], [4, 'to side notes'],
  [5, 'side notes back', 4]];
for (const [type, name, there] of FOOTNOTES) {
  command('脚注转换 ' + name, { doc: 'footnoted', unit: 'footnote', countFirst: true,
    before: () => (there === undefined ? [] : [morvexCompose('footnote', { type: there })]),
    run: () => [morvexCompose('footnote', { type })] }, { document: {} });
}
for (const scope of [0, 2]) {
  const columns = { columns: '2', gutter: '5', inset: '2', margin: '0', unit: 1, single: 0, scope };
  const scopes = scope === 0 ? { selection: { select: 'frames' } } : { document: {} };
  command('统一分栏 columns', { unit: 'frame', run: () => [morvexCompose('columns', columns)] }, scopes);
  command('统一分栏 rules', { unit: 'frame', run: () => [morvexCompose('rules', columns)] }, scopes);
  command('统一分栏 rules delete', { unit: 'frame', before: () => [morvexCompose('rules', columns)], run: () => [morvexCompose('unrules', columns)] },
    scopes);
}
// An effect changes each frame and draws ornaments around it: its unit is an item changed, drawn
// or (restoring) removed.
command('文字特效 text effects', { unit: 'item', changed: true, select: 'frames', run: () => [morvexCompose('text-effects', { effect: 3 })] });
command('文字特效 restore', { unit: 'item', changed: true, select: 'frames', before: () => [morvexCompose('text-effects', { effect: 3 })],
  run: () => [morvexCompose('text-effects-restore')] });
command('标注尺寸 dimension', { unit: 'frame', select: 'frames', run: () => [morvexCompose('dimension', {})] });
command('标注尺寸 clear', { unit: 'frame', select: 'frames', before: () => [SELECT.frames, morvexCompose('dimension', {})],
  run: () => [morvexCompose('dimension-clear')] }, { selection: {}, document: { select: 'none' } });
command('标注日期 date', { unit: 'frame', run: () => [morvexCompose('date', { style: 4, target: 0, overwrite: 0, today: '2024-02-10' })] }, {
  selection: { select: 'frames' },
  document: { select: 'frames', before: () => [morvexCompose('label')], run: () => [morvexCompose('date', { style: 4, target: 1, overwrite: 0, today: '2024-02-10' })] },
});
command('标注日期 label', { unit: 'frame', select: 'frames', run: () => [morvexCompose('label')] });

// ---- quellin
const TABLE = '排版->排印\r\n(\\d+)年->$1 年\r\n校对->校雠';
command('批量替换 replace', { unit: 'paragraph' }, bothScopes((doc) => [replaceScript(TABLE, { doc })], 'text'));
command('正则查寻 grep send', { unit: 'paragraph', run: () => [grepSendScript('\\d+')] });
// The book's body as a book source file (one paragraph a line), scaled as the book is: imported
// into the body at its start, or (nothing selected) into new frames.
const bookBody = (times) => scaledBook(times).stories[1].paragraphs.map((p) => p.text);
command('导入书版 import book', { unit: 'paragraph', select: 'point', units: (times) => bookBody(times).length,
  run: (times) => transferRuns(bookBody(times).join('\r\n') + '\r\n').map((r) => r.script) }, { selection: {}, document: { select: 'none' } });
const width = (full) => (doc) => [tool(['width', 'full=' + full, 'doc=' + doc]).stdout];
command('全角半角 to full width', { unit: 'paragraph' }, bothScopes(width(1), 'text'));
command('全角半角 to half width', { unit: 'paragraph' }, bothScopes(width(0), 'text'));
const separators = (action) => (doc) => [tool(['separators', action, 'doc=' + doc]).stdout];
command('千位分隔 add', { unit: 'paragraph' }, bothScopes(separators('add'), 'text'));
command('千位分隔 clear', { unit: 'paragraph', before: () => [tool(['separators', 'add', 'doc=1']).stdout] }, bothScopes(separators('clear'), 'text'));
const orphans = (restore) => (doc) => [tool(['orphans', 'target=' + doc, 'restore=' + restore]).stdout];
command('禁止孤字 no orphans', { unit: 'paragraph' }, bothScopes(orphans(0), 'text'));
command('禁止孤字 restore', { unit: 'paragraph', before: () => [tool(['orphans', 'target=1', 'restore=0']).stdout] }, bothScopes(orphans(1), 'text'));
command('禁止孤字 by style', { unit: 'paragraph', run: () => [tool(['orphans', 'target=2', 'style=0', 'restore=0']).stdout] }, { document: {} });
for (const key of [0, 1, 2, 3]) {
  command('段落排序 sort, key ' + key, { unit: 'paragraph', select: 'text', collation: key < 2,
    run: () => [quellinCompose('sort_paragraphs', { key })] });
}
command('反向竖排 reverse vertical', { unit: 'paragraph', run: () => [body('quellin', 'jsx/reverse_vertical.jsx')] });
command('拆分段落 split paragraphs', { unit: 'paragraph', run: () => [body('quellin', 'jsx/split_paragraphs.jsx')] });

const FORMAT = ['文章自动续排', '添加段首空格', '清除段首空格', '段首缩进两字', '清除段首缩进', '连接断行文本', '日文汉字转码',
  '数字替为中文', '中文替为数字', '转为中文数字', '转为大写金额', '文字反序', '删除交叉引用'];
FORMAT.forEach((name, cmd) => command(`格式文本 ${cmd} ${name}`, { unit: 'paragraph' }, bothScopes((doc) => formatRuns(cmd, { doc }), 'text')));

command('导出文本 export text', { unit: 'paragraph', saved: true }, {
  selection: { run: () => [quellinCompose('export_text', { mode: 2, path: 'C:\\out\\a.txt' })] },
  document: { select: 'none', run: () => [quellinCompose('export_text', { mode: 1, path: 'C:\\out\\a.txt' })] },
  pages: { select: 'none', unit: 'page', run: () => [quellinCompose('export_text', { mode: 0, path: 'C:\\out\\a.txt' })] },
});
// The page-number list is composed for the document's pages, as the sub-panel's query gives them.
const pagenum = (pages) => quellinCompose('pagenum', { style: 1, pages, start: 1 });
command('汉字页码 page numbers', { unit: 'page', select: 'none', run: () => [pagenum] }, { document: {} });
command('汉字页码 restore', { unit: 'page', select: 'none', before: () => [pagenum], run: () => [quellinCompose('pagenum_restore')] },
  { document: {} });
command('汉字页码 fetch', { unit: 'page', run: () => [quellinCompose('pagenum_fetch', { unit: 1 })] });
for (const side of ['sidenote_create', 'sidenote_refresh', 'sidenote_delete']) {
  command('生成旁注 ' + side.slice(9), { unit: 'paragraph', before: () => (side === 'sidenote_create' ? [] : [quellinCompose('sidenote_create', { unit: 1 })]),
    run: () => [quellinCompose(side, side === 'sidenote_delete' ? {} : { unit: 1 })] }, { selection: {}, document: { select: 'none' } });
}
for (const [mode, settings] of [[0, { indent: 2 }], [1, { list: 0, indent: 2 }], [2, { list: 0 }], [3, {}], [4, { list: 1, track: 50 }]]) {
  command('缩进对齐 mode ' + mode, { unit: 'paragraph', run: () => [quellinCompose('indent_align', { mode, ...settings })] });
}
command('缩进对齐 restore', { unit: 'paragraph', before: () => [quellinCompose('indent_align', { mode: 1, list: 0, indent: 2 })],
  run: () => [quellinCompose('indent_restore')] });
command('缩进对齐 clear numbers', { unit: 'paragraph', before: () => [quellinCompose('indent_align', { mode: 1, list: 0, indent: 2 })],
  run: () => [quellinCompose('indent_clear')] });
command('缩进对齐 test document', { unit: 'page', select: 'none', run: () => [quellinCompose('indent_testdoc', { mode: 1 })] }, { document: {} });
command('转曲导出 outline export', { unit: 'page', select: 'none', saved: true,
  run: () => [quellinCompose('outline_export', { pdfpath: 'C:\\out\\x.pdf' })] }, { document: {} });
const punctScopes = (run) => ({ selection: { run }, document: { select: 'none', doc: 'vertical', run } });
command('标点偏移 offset', { unit: 'paragraph' }, punctScopes(() => [quellinCompose('punct_offset', { list: '。，' })]));
command('标点偏移 restore', { unit: 'paragraph', before: () => [quellinCompose('punct_offset', { list: '。，' })] },
  punctScopes(() => [quellinCompose('punct_offset', { ntype: 1 })]));
command('标点悬挂 hang', { unit: 'paragraph' }, punctScopes(() => [quellinCompose('punct_hang', {})]));
command('标点悬挂 hang, unified', { unit: 'paragraph' }, punctScopes(() => [quellinCompose('punct_hang', { unify: 1 })]));
command('标点悬挂 restore', { unit: 'paragraph', before: () => [quellinCompose('punct_hang', {})] },
  punctScopes(() => [quellinCompose('punct_hang_restore')]));
const HEADS = { type: 1, style: 2 };
command('字典词条 running heads', { unit: 'page', select: 'none', run: () => [quellinCompose('headindex', { ...HEADS, layout: 1 })] }, { document: {} });
command('字典词条 test', { unit: 'page', select: 'none', run: () => [quellinCompose('headindex_test', HEADS)] }, { document: {} });
command('字典词条 restore', { unit: 'page', select: 'none', before: () => [quellinCompose('headindex', { ...HEADS, layout: 1 })],
  run: () => [quellinCompose('headindex_restore', {})] }, { document: {} });
command('清快捷键 clear shortcuts', { unit: 'style', select: 'none', run: () => [quellinCompose('clear_shortcuts', { paragraph: 1, character: 1 })] },
  { document: {} });
for (const [condition, settings] of [[0, { entry: 1 }], [2, { text: '排版' }], [6, {}], [10, {}]]) {
  command('条件文本 condition ' + condition, { unit: 'paragraph' }, {
    selection: { select: 'text', run: () => [quellinCompose('mark_condition_text', { condition, doc: 0, ...settings })] },
    document: { select: 'none', run: () => [quellinCompose('mark_condition_text', { condition, doc: 1, ...settings })] },
  });
}
command('条件文本 hide', { unit: 'paragraph', select: 'none', before: () => [quellinCompose('mark_condition_text', { condition: 2, text: '排版' })],
  run: () => [quellinCompose('mark_condition_text', { show: 0 })] }, { document: {} });

// ---- measuring

// A script that depends on the document is a function of its page count.
function scriptsOf(list, session) {
  return list.map((s) => (typeof s === 'string' ? s : s(Number(session.run('String(app.activeDocument.pages.length)').value))));
}

// Operations per unit of command `c` on the book scaled `times`, and the slowest run's time.
function measure(c, times) {
  const session = costSession(DOCS[c.doc](times), { collation: c.collation, timeoutMs: TIME_LIMIT_MS });
  const count = () => (c.unit === 'hit' ? 0 : typeof c.units === 'function' ? c.units(times)
    : Number(session.run('String(' + (c.units || UNITS[c.unit][c.scope] || UNITS[c.unit]) + ')').value));
  try {
    // The folders the commands write into, the PDF 导入PDF places.
    for (const folder of ['out', '书', '样书']) fs.mkdirSync(path.join(session.stateDir, 'c', folder), { recursive: true });
    if (c.pdf) fs.writeFileSync(path.join(session.stateDir, 'c', '样书', 'cost.pdf'), makePdf(Array(6).fill([595, 842])));
    if (c.saved) session.run('app.activeDocument.save(File("C:\\\\书\\\\book.indd")); ""');
    let units = c.countFirst ? count() : 0;
    for (const script of [SELECT[c.select], ...scriptsOf(c.before(), session), SELECT[c.select]]) {
      const r = session.run(script);
      if (r.error) throw new Error('setup: ' + r.error);
    }
    if (!c.countFirst) units = count();
    const items = () => Number(session.run('String(' + UNITS.item + ')').value);
    const itemsBefore = c.changed ? items() : 0;
    const r = runCounted(session, scriptsOf(c.run(times), session));
    if (r.error) return { error: r.error, ms: r.ms };
    if (c.changed) units = Number(session.run('String(' + UNITS.frame + ')').value) + Math.abs(items() - itemsBefore);
    if (c.countAfter) units = count();
    if (c.unit === 'hit') units = Number(r.value);
    return { perUnit: units > 0 ? r.cost.total / units : NaN, units, total: r.cost.total, ms: r.ms };
  } finally {
    session.close();
  }
}

function main() {
  const filter = process.argv[2] || '';
  const cases = CASES.filter((c) => c.name.includes(filter));
  const pad = (s, n) => s + ' '.repeat(Math.max(0, n - [...s].reduce((w, ch) => w + (ch.charCodeAt(0) > 0x2e7f ? 2 : 1), 0)));
  console.log(pad('command', 40) + pad('scope', 12) + pad('unit', 10) + SIZES.map((s) => `x${s}`.padStart(9)).join('') +
    '   growth   units x4   cpu s x4');
  const over = [];
  for (const c of cases) {
    const rows = SIZES.map((times) => {
      try {
        return measure(c, times);
      } catch (e) {
        return { error: e.message };
      }
    });
    const cell = (r) => (r.error ? (/timed out/.test(r.error) ? 'stopped' : 'error') : r.perUnit.toFixed(1)).padStart(9);
    const [first, , last] = rows;
    const growth = first.error || last.error ? '-' : (last.perUnit / first.perUnit).toFixed(2);
    console.log(pad(c.name, 40) + pad(c.scope, 12) + pad(c.unit, 10) + rows.map(cell).join('') + growth.padStart(9) +
      String(last.units === undefined ? '-' : last.units).padStart(11) + ((last.ms || 0) / 1000).toFixed(1).padStart(11));
    for (const r of rows) if (r.error) console.log('    ' + r.error.split('\n')[0].slice(0, 160));
    if (last.error || !(last.perUnit <= BOUND) || Number(growth) > 1.1 || last.ms > NEAR_LIMIT_MS) over.push(`${c.name} (${c.scope})`);
  }
  console.log(`\nover ${BOUND} per unit on the x4 book, growing more than 10 %, taking ${NEAR_LIMIT_MS / 1000} s or failing: ` +
    (over.length ? over.join(', ') : 'none'));
}

main();
