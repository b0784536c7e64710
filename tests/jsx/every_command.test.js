'use strict';
// Every command as its plug-in composes it, run on the sample documents and the edge states a
// user meets: no document, an empty document, nothing selected, a cursor, a text selection, a
// frame, locked layers and items, millimetre rulers, the dictionary and the tables. No run may
// stop with an error (InDesign would show it as an error dialog), and a run that finds nothing to
// do must leave the document as it was.
const test = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync, spawnSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const { open, sample } = require('./helpers');
const { morvexCompose } = require('./morvex_compose');
const { compose: exportCompose } = require('./morvex_export_compose');
const { composeContents } = require('./contents_compose');
const { composeIndex, composeConversion } = require('./index_helpers');
const { sentChunks } = require('./collation_files');
const { tool, replaceScript, grepSendScript, transferRuns } = require('./quellin_tool');
const { dumpApplication } = require('../../standin/dump');

const ROOT = path.join(__dirname, '..', '..');
const BUILD = process.env.KX_BUILD || path.join(ROOT, 'build');
const QUELLIN = path.join(BUILD, 'native', 'tests', 'native', 'quellin_compose');
const body = (plugin, name) => fs.readFileSync(path.join(ROOT, 'plugins', plugin, name + '.jsx'), 'utf8');

// ---- the states

// The edge states on the book's first eight pages (its sections, styles and both stories; the
// body's text beyond them is cut short): the whole book is the state with nothing selected.
const BOOK = JSON.parse(fs.readFileSync(sample('book'), 'utf8'));
const book = (change) => {
  const doc = JSON.parse(JSON.stringify(BOOK));
  doc.pages = 8;
  doc.stories[1].frames[0].pages = [2, 7];
  doc.stories[1].paragraphs = doc.stories[1].paragraphs.slice(0, 40);
  change(doc);
  return doc;
};

const STATES = {
  'no document': null,
  'empty document': sample('empty'),
  'nothing selected': sample('book'),
  'a cursor': book((d) => { d.selection = [{ story: 1, at: 12 }]; }),
  'a text selection': book((d) => { d.selection = [{ story: 1, from: 0, to: 40 }]; }),
  'a frame': book((d) => {
    d.stories[1].frames[0].name = '正文';
    d.selection = [{ frame: '正文' }];
  }),
  // New items go to the front layer, which is open; the one behind it is locked.
  'locked layers and items': book((d) => {
    d.layers = [{ name: '图层 1' }, { name: '标注', locked: true }];
    d.stories[0].frames[0].layer = '标注';
    d.stories[1].frames[0].locked = true;
    d.items = [{ kind: 'rectangle', page: 2, bounds: [10, 10, 60, 60], layer: '标注' },
      { kind: 'oval', page: 2, bounds: [80, 10, 120, 60], locked: true },
      { kind: 'rectangle', page: 2, bounds: [10, -200, 60, -150], locked: true }];
  }),
  'millimetre rulers': book((d) => {
    d.viewPreferences = { horizontalMeasurementUnits: 'MILLIMETERS', verticalMeasurementUnits: 'MILLIMETERS' };
    d.selection = [{ story: 1, from: 5, to: 30 }];
  }),
  dictionary: sample('dictionary'),
  tables: sample('tables'),
};

// The states in which a command has nothing to work on; EVERY for commands that only read the
// document or write files.
const BARE = ['no document', 'empty document'];
const UNSELECTED = [...BARE, 'nothing selected'];
const EVERY = Object.keys(STATES);

// ---- the commands

const quellin = (command, settings = {}) => {
  const args = [command].concat(Object.entries(settings).map(([k, v]) => k + '=' + v));
  return execFileSync(QUELLIN, args, { encoding: 'utf8' });
};
const quellinTool = (args) => {
  const r = tool(args);
  if (r.status !== 0) throw new Error('quellin_tool ' + args.join(' ') + ': ' + r.status + ' ' + r.stderr);
  return r.stdout;
};

// Every run of a format command, as the sub-panel sends them one after the other.
function formatRuns(cmd, doc) {
  const runs = [];
  for (let run = 0; ; run++) {
    const r = spawnSync(QUELLIN, ['format', 'cmd=' + cmd, 'doc=' + doc, 'run=' + run], { encoding: 'utf8' });
    if (r.status === 3) return runs;
    if (r.status !== 0) throw new Error('quellin_compose format: ' + r.status + ' ' + r.stderr);
    runs.push(r.stdout);
  }
}

// The serial codes into the selected text, with the sub-panel's prefix.
const NUMBERING = 'var ntype=0;\nvar output=1;\nvar nsta=1;\nvar nend=3;\nvar stp=1;\nvar s_xn=10;\nvar s_yn=20;\n' +
  'var s_xs=4;\nvar s_ys=4;\nvar s_ww=20;\nvar s_hh=6;\nvar s_unit=0;\nvar s_fil=1;\nvar s_cap=0;\nvar pstr="";\n' +
  'var sstr="";\nvar customPath="";\n' + body('frame', 'pieces/file_paths') + body('morvex', 'jsx/numbering') + 'String(eval(codestr));';

// name: { runs: () => [script, ...], idle: the states in which it must change nothing }.
const COMMANDS = {
  'date at the selection': { runs: () => [morvexCompose('date', { style: 4, target: 0, overwrite: 0, today: '2024-02-10' })], idle: UNSELECTED },
  'date in the frames': { runs: () => [morvexCompose('date', { style: 1, target: 1, overwrite: 1, today: '2024-02-10' })], idle: UNSELECTED },
  'add label': { runs: () => [morvexCompose('label')], idle: UNSELECTED },
  清粘贴板: { runs: () => [morvexCompose('direct', '11012')], idle: BARE },
  'fit page': { runs: () => [morvexCompose('direct', '11013')], idle: UNSELECTED },
  'create outlines': { runs: () => [morvexCompose('direct', '11014')], idle: BARE },
  ungroup: { runs: () => [morvexCompose('direct', '11018')], idle: UNSELECTED },
  'watermark add': { runs: () => [morvexCompose('watermark-add', { content: '样张' })], idle: ['no document'] },
  'watermark remove': { runs: () => [morvexCompose('watermark-remove')], idle: BARE },
  'crop marks': { runs: () => [morvexCompose('crop-marks', {})], idle: UNSELECTED },
  'batch offset': { runs: () => [morvexCompose('batch-offset', { x: '5', y: '5' })], idle: BARE },
  'import PDF (missing file)': { runs: () => [morvexCompose('import-pdf', { path: 'C:\\样书\\none.pdf', sp: 0 })], idle: EVERY },
  statistics: { runs: () => [0, 1, 2, 3].flatMap((item) => [0, 1, 2].map((scope) => morvexCompose('statistics', { item, scope, language: 1 }))), idle: EVERY },
  'dimension': { runs: () => [morvexCompose('dimension', {})], idle: UNSELECTED },
  'dimension clear': { runs: () => [morvexCompose('dimension-clear')], idle: BARE },
  'text effects restore': { runs: () => [morvexCompose('text-effects-restore')], idle: UNSELECTED },
  'columns': { runs: () => [0, 1, 2].map((scope) => morvexCompose('columns', { columns: '2', gutter: '5', inset: '0', margin: '0', scope, unit: 0, single: 0 })), idle: BARE },
  'column rules': { runs: () => [0, 1, 2].map((scope) => morvexCompose('rules', { columns: '2', gutter: '5', inset: '0', margin: '2', scope, unit: 0, single: 0 })), idle: BARE },
  'column rules removed': { runs: () => [0, 1, 2].map((scope) => morvexCompose('unrules', { columns: '2', gutter: '5', inset: '0', margin: '2', scope, unit: 0, single: 0 })), idle: BARE },
  numbering: { runs: () => [NUMBERING], idle: UNSELECTED },
  'font list': { runs: () => [body('morvex', 'jsx/font_list')], idle: EVERY },
  'font packaging': { runs: () => [morvexCompose('font-pack', { index: -1, folder: 'E:\\pack\\' })], idle: EVERY },
  'auto-save': { runs: () => [exportCompose('autosave', { folder: 'D:\\bak', minutes: '3', files: 3, days: 6 }),
    exportCompose('body', 'autosave_stop')], idle: EVERY },
  'auto-save install': { runs: () => [exportCompose('install', { folder: 'D:\\bak', minutes: '3', files: 3, days: 6 }),
    exportCompose('body', 'autosave_uninstall')], idle: EVERY },
  'batch export of open documents': { runs: () => [exportCompose('body', 'export_begin'),
    ...[0, 1, 2, 3, 4].map((format) => exportCompose('open', { format, param: 0, folder: 'D:\\out', all: 1 }))], idle: EVERY },
  'batch export of a file': { runs: () => [exportCompose('body', 'export_begin'),
    exportCompose('file', { format: 0, param: 0, file: 'D:\\books\\none.indd', folder: 'D:\\out' })], idle: EVERY },
  'batch replace': { runs: () => [replaceScript('柳丁->橙子\r\n'), replaceScript('柳丁->橙子\r\n', { doc: 1 })], idle: EVERY },
  'GREP to Find/Change': { runs: () => [grepSendScript('\\d+')], idle: EVERY },
  'import book': { runs: () => transferRuns('[BT1]第一章\r\n正文\r\n').map((r) => [r.script, r.undo]), idle: [] },
  'width to full': { runs: () => [quellinTool(['width', 'full=1']), quellinTool(['width', 'full=1', 'doc=1'])], idle: BARE },
  'width to half': { runs: () => [quellinTool(['width', 'full=0']), quellinTool(['width', 'full=0', 'doc=1'])], idle: BARE },
  'separators add': { runs: () => [quellinTool(['separators', 'add']), quellinTool(['separators', 'add', 'doc=1'])], idle: BARE },
  'separators clear': { runs: () => [quellinTool(['separators', 'clear']), quellinTool(['separators', 'clear', 'doc=1'])], idle: BARE },
  'no orphans': { runs: () => [quellinTool(['orphans']), quellinTool(['orphans', 'target=1'])], idle: BARE },
  'no orphans restore': { runs: () => [quellinTool(['orphans', 'restore=1'])], idle: BARE },
  'split paragraphs': { runs: () => [body('quellin', 'jsx/split_paragraphs')], idle: UNSELECTED },
  'reverse vertical': { runs: () => [body('quellin', 'jsx/reverse_vertical')], idle: UNSELECTED },
  'export text': { runs: () => [0, 1, 2].map((mode) => quellin('export_text', { mode, path: 'D:\\out\\文本.txt' })), idle: EVERY },
  'page numbers': { runs: () => [quellin('pagenum', { pages: 40 })], idle: ['no document'] },
  'page numbers restore': { runs: () => [quellin('pagenum_restore')], idle: BARE },
  'page number position': { runs: () => [quellin('pagenum_fetch', { unit: 0, mirror: 0 })], idle: EVERY },
  'side notes': { runs: () => [quellin('sidenote_create')], idle: BARE },
  'side notes refresh': { runs: () => [quellin('sidenote_refresh')], idle: BARE },
  'side notes delete': { runs: () => [quellin('sidenote_delete')], idle: BARE },
  'indent align': { runs: () => [quellin('indent_align', { mode: 0, list: 0 })], idle: UNSELECTED },
  'indent restore': { runs: () => [quellin('indent_restore')], idle: BARE },
  'indent clear': { runs: () => [quellin('indent_clear')], idle: BARE },
  'indent test document': { runs: () => [quellin('indent_testdoc', { mode: 0 })], idle: [] },
  'outline export': { runs: () => [quellin('outline_export', { pdfpath: 'D:\\out\\outline.pdf' })], idle: EVERY },
  'punctuation offset': { runs: () => [quellin('punct_offset')], idle: BARE },
  'punctuation offset restore': { runs: () => [quellin('punct_offset', { ntype: 1 })], idle: BARE },
  'punctuation hang': { runs: () => [quellin('punct_hang')], idle: BARE },
  'punctuation hang restore': { runs: () => [quellin('punct_hang_restore')], idle: BARE },
  // No sample holds keywords in the first paragraph style: no heads, and nothing made for them.
  'running-head index': { runs: () => [quellin('headindex', { type: 1, style: 0 })], idle: EVERY },
  'running-head index test': { runs: () => [quellin('headindex_test', { type: 1, style: 0 })], idle: EVERY },
  'running-head index restore': { runs: () => [quellin('headindex_restore')], idle: BARE },
  'sort paragraphs': { runs: () => [...sentChunks(), quellin('sort_paragraphs')], idle: UNSELECTED },
  'clear shortcuts': { runs: () => [quellin('clear_shortcuts', { paragraph: 1, character: 1 })], idle: BARE },
  'conditional text': { runs: () => [quellin('mark_condition_text', { condition: 0, text: '第' }),
    quellin('mark_condition_text', { show: 0 })], idle: BARE },
  // Without entries the contents and the index still hold their heading.
  contents: { runs: () => [composeContents({ limit: 30, file: 0 }, [['size', '14']])], idle: ['no document'] },
  index: { runs: () => [...sentChunks(), composeIndex({ limit: 20, file: 0 }, [['size', '14']])], idle: ['no document'] },
  'contents to index': { runs: () => [...sentChunks(), composeConversion(0)], idle: UNSELECTED },
  'index to contents': { runs: () => [...sentChunks(), composeConversion(1)], idle: UNSELECTED },
};
for (let type = 0; type <= 5; type++) {
  COMMANDS['footnotes, conversion ' + type] = { runs: () => [morvexCompose('footnote', { type })], idle: BARE };
}
// Each effect after the other: a later one replaces an earlier one on the same frames.
COMMANDS['text effects'] = { runs: () => Array.from({ length: 16 }, (_, effect) => morvexCompose('text-effects', { effect })), idle: UNSELECTED };
// Entries 0-3 work on the selected frames, 4 links every story's frames.
for (let entry = 0; entry <= 4; entry++) {
  COMMANDS['break text, entry ' + entry] = { runs: () => [morvexCompose('break', { entry })], idle: entry < 4 ? UNSELECTED : BARE };
}
for (let cmd = 0; cmd <= 12; cmd++) {
  COMMANDS['format text ' + cmd + ', selection'] = { runs: () => formatRuns(cmd, 0), idle: UNSELECTED };
  COMMANDS['format text ' + cmd + ', document'] = { runs: () => formatRuns(cmd, 1), idle: BARE };
}

// ---- the runs

const documentState = (s) => JSON.stringify(dumpApplication(s.app));

for (const [name, command] of Object.entries(COMMANDS)) {
  test(name + ': no error in any state, no change where there is nothing to do', () => {
    const runs = command.runs().map((r) => (Array.isArray(r) ? r : [r, name]));
    const faults = [];
    for (const [state, doc] of Object.entries(STATES)) {
      const s = open(doc);
      try {
        fs.mkdirSync(path.join(s.stateDir, 'd', 'out'), { recursive: true });  // where files are written
        const idle = command.idle.includes(state);
        const before = idle ? documentState(s) : null;
        for (const [script, undo] of runs) {
          const r = s.run(script, undo);
          if (r.error) faults.push(state + ': ' + r.error);
        }
        if (idle && documentState(s) !== before) faults.push(state + ': the document changed');
      } finally {
        s.close();
      }
    }
    assert.deepEqual(faults, []);
  });
}
