'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { Engines } = require('../../standin/es3');
const { DIRECTIVE, sentChunks, checkScript } = require('./collation_files');

const inTable = (source) => DIRECTIVE + source;
const text = (engines, source) => {
  const r = engines.run(source);
  assert.equal(r.kind, 'string', r.error || source);
  return r.value;
};
// Entries of dd and a digest of the whole table, computed inside the engine.
const SURVEY = inTable('var n = 0, sum = 0, k, c, e;' +
  'for (k in dd) n++;' +
  'for (c = 0x4E00; c <= 0x9FA5; c++) { e = dd[String.fromCharCode(c)]; if (e) sum += (c - 0x4DFF) * (e[0] * 64 + e[1]) % 1000003; }' +
  'n + "/" + sum');

function load(engines, chunks = sentChunks()) {
  for (const chunk of chunks) {
    const r = engines.run(chunk);
    assert.deepEqual(r, { kind: 'other' }, r.error);   // no text back, no error
  }
}

test('the twelve chunks load dd into the engine kestrixindex, where the check and lookups see it', () => {
  const engines = new Engines({ console: () => {} });
  assert.equal(text(engines, checkScript()), '0');
  load(engines);
  assert.equal(text(engines, checkScript()), '1');
  assert.match(text(engines, SURVEY), /^20902\//);
  // Outside the block: ASCII, punctuation, extension A, just past the block, extension B, empty.
  const lookups = [['作', '20902,7'], ['一', '18127,1'], ['中', '20192,4'], ['锕', '1,12'], ['齉', '10711,36'],
    ['a', 'none'], ['。', 'none'], ['\u3400', 'none'], ['\u9fa6', 'none'], ['\ud840\udc00', 'none'], ['', 'none']];
  for (const [ch, want] of lookups) {
    assert.equal(text(engines, inTable(`var e = dd[${JSON.stringify(ch)}]; e ? String(e) : "none"`)), want, ch);
  }
  assert.equal(text(engines, 'typeof dd'), 'undefined');   // without the directive: a fresh engine
});

test('loading again rebuilds the same table; chunk 1 alone starts it afresh and the check notices', () => {
  const engines = new Engines({ console: () => {} });
  load(engines);
  const once = text(engines, SURVEY);
  load(engines);
  assert.equal(text(engines, SURVEY), once);
  load(engines, sentChunks().slice(0, 1));
  assert.match(text(engines, SURVEY), /^1900\//);
  assert.equal(text(engines, checkScript()), '0');
  load(engines, sentChunks().slice(1, 11));        // all but the last chunk
  assert.equal(text(engines, checkScript()), '0');
});

test('the check wants the readings of this very build after dd: not dd alone, not another build\'s, not a reset', () => {
  const engines = new Engines({ console: () => {} });
  const chunks = sentChunks();
  load(engines, chunks.slice(0, 12));
  assert.equal(text(engines, checkScript()), '0');             // dd alone: an InDesign that held the old table
  load(engines, chunks.slice(12));
  assert.equal(text(engines, checkScript()), '1');
  load(engines, [inTable('rdStamp("0123456789abcdef");')]);      // another build's readings
  assert.equal(text(engines, checkScript()), '0');
  load(engines, chunks.slice(12));
  assert.equal(text(engines, checkScript()), '1');
  load(engines, chunks.slice(12, 13));                          // the first chunk again starts rd afresh
  assert.equal(text(engines, checkScript()), '0');
  assert.equal(text(engines, inTable('rdResolve("银行", false, null).letter')), 'Y');
});
