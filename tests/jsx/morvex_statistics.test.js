'use strict';
// 数据统计 as the panel composes it, against counts made here independently of the body (node's
// Unicode property classes, code point by code point) on a small document: 〇 and an Extension B
// ideograph, special spaces, empty and blank paragraphs, a table, a footnote, a master story and
// overset text; and the images placed in a document and on a page.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { open, value } = require('./helpers');
const { morvexCompose } = require('./morvex_compose');
const { Session } = require('../../standin/session');
const { makePdf } = require('../../standin/model/pdf');

const MARKER = /[\u0000-\u0008\u000e-\u001f\ufeff\ufffc]/u;
const BREAK = /[\n-\r\u0085\u2028\u2029]/u;
const isCharacter = (c) => !/\p{White_Space}/u.test(c) && !MARKER.test(c);
const isWordCharacter = (c) => /[\p{L}\p{Nd}]/u.test(c) && !/\p{Ideographic}/u.test(c);

// [characters, with spaces, Chinese, words, paragraphs] of texts (each its own paragraphs).
function independentCount(texts) {
  const counts = [0, 0, 0, 0, 0];
  for (const text of texts) {
    for (const paragraph of text.split('\r')) {
      const cps = Array.from(paragraph);
      if (cps.some(isCharacter)) counts[4]++;
      for (let i = 0; i < cps.length; i++) {
        const c = cps[i];
        if (isCharacter(c)) counts[0]++;
        if (isCharacter(c) || (/\p{White_Space}/u.test(c) && !BREAK.test(c))) counts[1]++;
        if (/\p{Ideographic}/u.test(c)) counts[2]++;
        // A word starts at a word character that does not continue one.
        const joined = i >= 2 && /['\u2019.-]/.test(cps[i - 1]) && isWordCharacter(cps[i - 2]);
        if (isWordCharacter(c) && !(i > 0 && isWordCharacter(cps[i - 1])) && !joined) counts[3]++;
      }
    }
  }
  return counts;
}

const FIRST = '〇\u{20000}你好 world\u2019s co-op 3.14\u3000end..x';
const BLANK = ' \u00a0\u2003\t';
const NOTE = '注释 note';
const CELLS = ['格一', 'cell two', '', 'x-1'];
const SECOND = '第二页 text.';
const OVERSET = '溢流文字 overset words';

function fixture(extra = {}) {
  return {
    name: 'statistics.indd',
    pages: 2,
    masterSpreads: ['A-Master'],
    stories: [
      {
        frames: [{ name: 'F1', page: 0, charsPerLine: 40, linesPerColumn: 20 }],
        paragraphs: [{ text: FIRST }, { text: '' }, { text: BLANK },
          { runs: [{ text: 'Tab\there' }, { footnote: NOTE }], table: [CELLS.slice(0, 2), CELLS.slice(2)] }],
      },
      { frames: [{ name: 'F2', page: 1, charsPerLine: 40, linesPerColumn: 5 }], paragraphs: [{ text: SECOND }] },
      { frames: [{ name: 'O', page: 1, bounds: [300, 40, 320, 140], charsPerLine: 4, linesPerColumn: 1 }], paragraphs: [{ text: OVERSET }] },
      { master: 'A-Master', frames: [{ page: 0, bounds: [10, 40, 30, 200] }], paragraphs: [{ text: '页眉 header' }] },
    ],
    ...extra,
  };
}

// The report on a document (a fixture, or a session open on one).
function report(doc, settings) {
  const s = doc instanceof Session ? doc : open(doc);
  return value(s, morvexCompose('statistics', { item: 0, scope: 0, language: 3, ...settings }));
}

function expected(texts) {
  const labels = ['Characters', 'Characters with spaces', 'Chinese characters', 'Words', 'Paragraphs'];
  return independentCount(texts).map((n, i) => labels[i] + ': ' + n).join('\n');
}

const STORY0 = [FIRST + '\r\r' + BLANK + '\rTab\there', CELLS.join('\r'), NOTE];

test('characters of the document: every story not only on masters, overset text, cells and footnote bodies', () => {
  assert.equal(report(fixture()), expected([...STORY0, SECOND, OVERSET]));
  // The counts themselves, for this fixture: 〇 and U+20000 are one Chinese character each.
  assert.equal(report(fixture()).split('\n')[2], 'Chinese characters: ' + (4 + 2 + 2 + 3 + 4));
});

test('characters of the selection: a text range, or the text the selected frames show', () => {
  const range = fixture({ selection: [{ story: 0, from: 0, to: 6 }] });
  assert.equal(report(range, { scope: 1 }), expected([FIRST.slice(0, 6)]));
  const frames = fixture({ selection: [{ frame: 'F2' }, { frame: 'O' }] });
  assert.equal(report(frames, { scope: 1 }), expected([SECOND, OVERSET.slice(0, 4)]));
  assert.equal(report(fixture(), { scope: 1 }), expected([]));
});

test('characters of the active page: the text its frames show', () => {
  assert.equal(report(fixture({ activePage: 1 }), { scope: 2 }), expected([SECOND, OVERSET.slice(0, 4)]));
  assert.equal(report(fixture({ activePage: 0 }), { scope: 2 }), expected(STORY0));
});

test('tables and anchored objects are counted in the scope', () => {
  assert.equal(report(fixture(), { item: 3 }), 'Tables: 1\nRows: 2\nCells: 4');
  assert.equal(report(fixture({ activePage: 1 }), { item: 3, scope: 2 }), 'Tables: 0\nRows: 0\nCells: 0');
  const anchored = { stories: [{ frames: [{ name: 'F', page: 0 }],
    paragraphs: [{ runs: [{ text: '图' }, { anchored: { text: '注', size: [30, 20] } }, { text: '文' }] }] }] };
  assert.equal(report(anchored, { item: 2, language: 1 }), '定位对象: 1');
  assert.equal(report({ ...anchored, selection: [{ story: 0, from: 0, to: 1 }] }, { item: 2, scope: 1 }), 'Anchored objects: 0');
  assert.equal(report(fixture(), { item: 2 }), 'Anchored objects: 0');
});

test('images of the document and of the active page: each placed file with its page, in groups and on the pasteboard too', () => {
  const s = open({ name: 'images.indd', pages: 3, activePage: 1, stories: [{ frames: [{ page: 1 }], paragraphs: [{ text: '图' }] }] });
  fs.mkdirSync(path.join(s.stateDir, 'c', '图'), { recursive: true });
  for (const name of ['a.pdf', 'b 2.pdf']) fs.writeFileSync(path.join(s.stateDir, 'c', '图', name), makePdf([[100, 100]]));
  value(s, 'var d = app.activeDocument, a = File("C:/图/a.pdf"), b = File("C:/图/b 2.pdf");' +
    'd.pages[0].place(a);' +
    'var r = d.pages[1].place(b)[0].parent, t = d.pages[1].rectangles.add(); t.geometricBounds = [200, 200, 220, 220];' +
    'd.pages[1].groups.add([r, t]);' +
    'd.pages[2].place(a); d.pages[2].place(b)[0].parent.move(undefined, [-1000, 0]); ""');
  assert.equal(report(s, { item: 1, scope: 0 }), 'Images: 4\na.pdf (page 1)\nb 2.pdf (page 2)\na.pdf (page 3)\nb 2.pdf');
  assert.equal(report(s, { item: 1, scope: 2 }), 'Images: 1\nb 2.pdf (page 2)');
  assert.equal(report(s, { item: 1, scope: 2, language: 1 }), '图片: 1\nb 2.pdf (页 2)');
  value(s, 'var d = app.activeDocument; app.select([d.groups[0], d.textFrames[0]]); ""');
  assert.equal(report(s, { item: 1, scope: 1 }), 'Images: 1\nb 2.pdf (page 2)');
  assert.equal(report(open({ pages: 1 }), { item: 1, scope: 0 }), 'Images: 0');
});

test('the report speaks the panel language; without a document it is empty', () => {
  assert.match(report(fixture(), { language: 1 }), /^字符数: \d+\n字符数\(含空格\): \d+\n中文字数: 15\n单词数: \d+\n段落数: \d+$/);
  assert.match(report(fixture(), { language: 2 }), /^字元數: \d+\n/);
  assert.equal(value(open(null), morvexCompose('statistics', { item: 0, scope: 0, language: 1 })), '');
});

test('the character classes in the body are those the Unicode data gives', { skip: !require('fs').existsSync('/usr/share/unicode/PropList.txt') }, () => {
  const { execFileSync } = require('child_process');
  const path = require('path');
  execFileSync('node', [path.join(__dirname, '..', '..', 'tools', 'unicode_classes.js'), '--check']);
});
