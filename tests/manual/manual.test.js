'use strict';
// The typesetter's manual (docs/manual) keeps up with the product: every tool the plug-ins' grids
// list, and the contents plug-in's panel and dialogs, has its section under the title its panel
// shows, in Simplified Chinese and in English; every option a section's table lists is a text
// of that tool's dialog, in the page's language; every picture a page names exists.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');

const ROOT = path.join(__dirname, '..', '..');
const MANUAL = path.join(ROOT, 'docs', 'manual');
const read = (...parts) => fs.readFileSync(path.join(ROOT, ...parts), 'utf8');

// Text n of a plug-in: [Simplified Chinese, Traditional Chinese, English].
function textsOf(plugin) {
  const texts = new Map();
  for (const line of read('plugins', plugin, 'res', 'texts.tsv').split('\n')) {
    const f = line.split('\t');
    if (f.length === 4 && /^\d+$/.test(f[0])) texts.set(Number(f[0]), f.slice(1));
  }
  return texts;
}

// The texts a tool's dialog shows: the captions of its template, and every text whose number its
// code names: the file that implements it and the plug-in's headers it includes, with their
// own files, one include after another.
function dialogTexts(plugin, texts, template, sources) {
  const rc = read('plugins', plugin, 'res', `${plugin}.rc`);
  const block = template && new RegExp(`^${template} DIALOGEX[\\s\\S]*?^BEGIN([\\s\\S]*?)^END`, 'm').exec(rc);
  const captions = new Set(block ? [...block[1].matchAll(/^\s*(?:\w+\(|\w+\s+)"([^"]+)"/gm)].map((m) => m[1]) : []);
  const own = (file) => fs.existsSync(path.join(ROOT, 'plugins', plugin, file));
  const files = [...sources];
  for (let i = 0; i < files.length; i++) {
    for (const m of read('plugins', plugin, files[i]).matchAll(/#include "(\w+)\.h"/g)) {
      for (const file of [`${m[1]}.h`, `${m[1]}.cpp`]) if (own(file) && !files.includes(file)) files.push(file);
    }
  }
  const numbers = new Set();
  for (const file of files) for (const m of read('plugins', plugin, file).matchAll(/\b\d{1,3}\b/g)) numbers.add(Number(m[0]));
  return [...texts].filter(([n, t]) => numbers.has(n) || captions.has(t[0])).map(([, t]) => t);
}

// The tools of a grid panel: title n, template and the file of its sub-panel class (direct
// commands have neither).
function gridTools(plugin) {
  const panel = read('plugins', plugin, 'panel_win.cpp');
  const classes = new Map([...panel.matchAll(/case (\d+): return std::make_unique<(\w+)>/g)].map((m) => [m[1], m[2]]));
  const files = fs.readdirSync(path.join(ROOT, 'plugins', plugin)).filter((f) => f.endsWith('.cpp'));
  return [...panel.matchAll(/\{IDC_\w+, (\d+), \d+, (\d+), (\w+)\}/g)].map(([, n, index, template]) => {
    const cls = classes.get(index);
    const source = cls && files.find((f) => read('plugins', plugin, f).includes(`${cls}::`));
    return { plugin, n: Number(n), template: template === '0' ? null : template, sources: source ? [source] : [] };
  });
}

const TOOLS = [
  { plugin: 'contents', n: 1, template: 'IDD_PANEL', sources: ['panel_win.cpp'] },
  { plugin: 'contents', n: 40, template: 'IDD_PARAMETERS', sources: ['para_dlg_win.cpp'] },
  { plugin: 'contents', n: 37, template: 'IDD_CONVERT', sources: ['convert_dlg_win.cpp'] },
  ...gridTools('morvex'),
  ...gridTools('quellin'),
];

// A page's sections by their "## " heading, each with the first column of its options table
// (the table whose header starts with 选项 / Option), split at " / ".
function sectionsOf(file) {
  const sections = new Map();
  for (const part of fs.readFileSync(file, 'utf8').split(/^## /m).slice(1)) {
    const title = part.slice(0, part.indexOf('\n')).trim();
    const table = /^\| *(?:选项|Option) *\|.*\n\|[-| :]+\|\n((?:\|.*\|\n?)*)/m.exec(part.split(/^# /m)[0]);
    const options = table ? table[1].trim().split('\n').map((row) => row.split('|')[1].replace(/\*\*/g, '').trim()) : [];
    sections.set(title, options.flatMap((o) => o.split(' / ')));
  }
  return sections;
}

const LANGUAGES = [{ name: 'zh', folder: MANUAL, column: 0 }, { name: 'en', folder: path.join(MANUAL, 'en'), column: 2 }];

test('every tool has its section under its panel title, its options named as its dialog names them', () => {
  // The grids' tables are read from the code: as many tools as each grid has buttons.
  for (const plugin of ['morvex', 'quellin']) {
    const buttons = read('plugins', plugin, 'res', `${plugin}.rc`).match(/KX_GRID_BUTTON\(/g).length;
    assert.equal(TOOLS.filter((t) => t.plugin === plugin).length, buttons, `the tools of ${plugin}'s grid`);
  }
  const texts = new Map(['contents', 'morvex', 'quellin'].map((p) => [p, textsOf(p)]));
  const pages = new Map();
  const problems = [];
  for (const tool of TOOLS) {
    const own = dialogTexts(tool.plugin, texts.get(tool.plugin), tool.template, tool.sources);
    for (const language of LANGUAGES) {
      const file = path.join(language.folder, `${tool.plugin}.md`);
      if (!pages.has(file)) pages.set(file, sectionsOf(file));
      const title = texts.get(tool.plugin).get(tool.n)[language.column];
      const options = pages.get(file).get(title.trim());
      if (!options) {
        problems.push(`${path.relative(ROOT, file)}: no section "## ${title}"`);
        continue;
      }
      const shown = new Set(own.map((t) => t[language.column].trim()));
      for (const option of options) {
        // "X-比例": an axis before the text, as the panel writes it.
        if (!shown.has(option) && !shown.has(option.replace(/^[XY]-/, ''))) problems.push(`${path.relative(ROOT, file)}, ${title}: "${option}" is not a text of its dialog`);
      }
    }
  }
  assert.deepEqual(problems, []);
});

test('every picture a page names exists', () => {
  const missing = [];
  for (const { folder } of LANGUAGES) {
    for (const page of fs.readdirSync(folder).filter((f) => f.endsWith('.md'))) {
      const text = fs.readFileSync(path.join(folder, page), 'utf8');
      for (const m of text.matchAll(/!\[[^\]]*\]\(([^)]+)\)/g)) {
        if (!fs.existsSync(path.join(folder, m[1]))) missing.push(`${path.relative(ROOT, path.join(folder, page))}: ${m[1]}`);
      }
    }
  }
  assert.deepEqual(missing, []);
});
