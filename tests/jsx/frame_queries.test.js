'use strict';
// The document query scripts exactly as the plug-ins send them (plugins/frame/queries/*.jsx,
// compiled into the plug-ins), run against the stand-in's sample documents.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { sample, open } = require('./helpers');

const DIR = path.join(__dirname, '..', '..', 'plugins', 'frame', 'queries');
const script = (name) => fs.readFileSync(path.join(DIR, name + '.jsx'), 'utf8');
const QUERIES = ['paragraph_styles', 'character_styles', 'fonts', 'pages', 'pdf_presets'];

// What the runner hands back: a string result as it is, anything else (an error) as "".
function runnerResult(session, name) {
  const r = session.run(script(name), '');
  return r.kind === 'string' ? r.value : '';
}

// The plug-ins' list entries: every non-empty field between the bars.
const entries = (result) => result.split('|').filter((f) => f !== '');

function withSession(doc, body) {
  const s = open(doc);
  try {
    body(s);
  } finally {
    s.close();
  }
}

test('every query parses as ExtendScript and yields a string', () => {
  withSession(sample('book'), (s) => {
    for (const name of QUERIES) assert.equal(s.run(script(name), '').kind, 'string', name);
  });
});

test('grouped paragraph styles come in allParagraphStyles order, and entry k is style k + 1', () => {
  withSession(sample('book'), (s) => {
    const list = entries(runnerResult(s, 'paragraph_styles'));
    assert.deepEqual(list, ['[Basic Paragraph]', '正文', '章标题', '节标题', '小节标题', '引文']);
    list.forEach((name, k) => {
      const r = s.run('app.documents.item(0).allParagraphStyles[' + (k + 1) + '].name;');
      assert.deepEqual(r, { kind: 'string', value: name });
    });
    assert.deepEqual(entries(runnerResult(s, 'character_styles')), ['强调']);
  });
});

test('a document with only the default styles offers [Basic Paragraph] alone and no character style', () => {
  withSession(sample('empty'), (s) => {
    assert.equal(runnerResult(s, 'paragraph_styles'), '[Basic Paragraph]|');
    assert.equal(runnerResult(s, 'character_styles'), '');
    assert.equal(runnerResult(s, 'pages'), '1|');
  });
});

test('pages are listed by their names, which follow the sections', () => {
  withSession(sample('book'), (s) => {
    const pages = entries(runnerResult(s, 'pages'));
    assert.equal(pages.length, 40);
    assert.deepEqual(pages.slice(0, 4), ['i', 'ii', '1', '2']);
  });
});

test('fonts skip the document\'s first font', () => {
  withSession(sample('book'), (s) => {
    const all = s.run('var f = app.documents.item(0).fonts, a = []; for (var i = 0; i < f.length; i++) a.push(f[i].name); a.join("|");');
    assert.equal(all.kind, 'string');
    assert.deepEqual(entries(runnerResult(s, 'fonts')), all.value.split('|').slice(1));
  });
});

test('without a document the lists are empty, but the PDF presets are still listed', () => {
  withSession(undefined, (s) => {
    for (const name of ['paragraph_styles', 'character_styles', 'fonts', 'pages']) assert.equal(runnerResult(s, name), '', name);
    assert.ok(entries(runnerResult(s, 'pdf_presets')).length > 0);
  });
  withSession({ pages: 1, application: { pdfExportPresets: ['[Press Quality]', '印刷用'] } }, (s) => {
    assert.equal(runnerResult(s, 'pdf_presets'), '[Press Quality]|印刷用|');
  });
});
