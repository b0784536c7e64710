'use strict';
// The five document query scripts the panels send, verbatim, on the stand-in's documents.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { sample, open } = require('./helpers');

// One source: the scripts the plug-ins compile in.
const QUERY_DIR = path.join(__dirname, '..', '..', 'plugins', 'frame', 'queries');
const query = (name) => fs.readFileSync(path.join(QUERY_DIR, name + '.jsx'), 'utf8');
const PARAGRAPH_STYLES = query('paragraph_styles');
const CHARACTER_STYLES = query('character_styles');
const FONTS = query('fonts');
const PAGES = query('pages');
const PRESETS = query('pdf_presets');

const PRESET_LIST = '[High Quality Print]|[PDF/X-1a:2001]|[PDF/X-3:2002]|[PDF/X-4:2008]|[Press Quality]|[Smallest File Size]|';

function results(session) {
  return [PARAGRAPH_STYLES, CHARACTER_STYLES, FONTS, PAGES, PRESETS].map((s) => session.run(s, ''));
}

test('book: grouped styles in allParagraphStyles order, entry 0 skipped, page names follow sections', () => {
  const s = open(sample('book'));
  try {
    const [para, chars, fonts, pages, presets] = results(s);
    assert.deepEqual(para, { kind: 'string', value: '[Basic Paragraph]|正文|章标题|节标题|小节标题|引文|' });
    assert.deepEqual(chars, { kind: 'string', value: '强调|' });
    // Entry 0 (the first listed font) is not offered; names are family, tab, style.
    assert.deepEqual(fonts, { kind: 'string', value: 'Adobe Heiti Std\tR|Adobe Kaiti Std\tR|Minion Pro\tRegular|' });
    const names = ['i', 'ii'];
    for (let n = 1; n <= 38; n++) names.push(String(n));
    assert.deepEqual(pages, { kind: 'string', value: names.join('|') + '|' });
    assert.deepEqual(presets, { kind: 'string', value: PRESET_LIST });
  } finally {
    s.close();
  }
});

test('a document with only the default styles: [Basic Paragraph] alone, no character styles', () => {
  const s = open(sample('empty'));
  try {
    const [para, chars, , pages] = results(s);
    assert.deepEqual(para, { kind: 'string', value: '[Basic Paragraph]|' });
    assert.deepEqual(chars, { kind: 'string', value: '' });
    assert.deepEqual(pages, { kind: 'string', value: '1|' });
  } finally {
    s.close();
  }
});

test('no document: the document queries give "" and the presets are still listed', () => {
  const s = open(undefined);
  try {
    const [para, chars, fonts, pages, presets] = results(s);
    assert.deepEqual([para, chars, fonts], Array(3).fill({ kind: 'string', value: '' }));
    // The page query does not count the documents: item(0) is an invalid object and the script fails.
    assert.equal(pages.kind, 'other');
    assert.match(pages.error, /Object is invalid/);
    assert.deepEqual(presets, { kind: 'string', value: PRESET_LIST });
  } finally {
    s.close();
  }
});

test('presets and section numbering come from the fixture', () => {
  const s = open({
    pages: 5,
    sections: [{ page: 0, pageNumberStyle: 'UPPER_ROMAN' }, { page: 2, continueNumbering: false, pageNumberStart: 7, sectionPrefix: 'A-', includeSectionPrefix: true },
      { page: 4 }],
    application: { pdfExportPresets: ['[Press Quality]', '印刷用'] },
  });
  try {
    const [, , , pages, presets] = results(s);
    assert.deepEqual(pages, { kind: 'string', value: 'I|II|A-7|A-8|9|' });
    assert.deepEqual(presets, { kind: 'string', value: '[Press Quality]|印刷用|' });
  } finally {
    s.close();
  }
});
