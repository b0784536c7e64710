'use strict';
// Every script composer against hostile texts in every text field (compose_property.js): the
// contents run, the index run and the conversion in both modes. A fixed seed here; by hand, a
// larger count and another seed: KX_PROPERTY_COUNT=20000 KX_PROPERTY_SEED=7 node --test ...
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { checkComposer } = require('./compose_property');

const ROOT = path.join(__dirname, '..', '..');
const JSX = path.join(ROOT, 'plugins', 'contents', 'jsx');
const TOOLS = path.join(process.env.KX_BUILD || path.join(ROOT, 'build'), 'native', 'tests', 'native');
const BODY = (name) => path.join(JSX, name + '.jsx');
const COUNT = Number(process.env.KX_PROPERTY_COUNT) || 1500;
const SEED = Number(process.env.KX_PROPERTY_SEED) || 18;

const heading = (name) => '-----------[' + name + ']-----------';
const num = (settings) => settings.map(([name, value]) => ['var', name, value]);

// The panel's condition rules on typed text: a size is clamped and written with one decimal; a
// colour needs four fields; keywords are split at the separators, empty ones dropped; a bar of an
// expression travels as <<VER>>.
function conditionPushes({ size, colour, keywords, regex }) {
  const pushes = [['push', 'carr', /^A\|\d+\.\d$/]];
  if (colour.split(/[,，|｜]/).length >= 4) pushes.push(['push', 'carr', /^B\|-?\d+\|-?\d+\|-?\d+\|-?\d+$/]);
  pushes.push(['push', 'carr', 'C|' + keywords.split(/[,，|｜、]/).filter((k) => k !== '').join('|')]);
  pushes.push(['push', 'carr', 'D|' + regex.split('|').join('<<VER>>')]);
  return pushes;
}

// A reading list as the panel reads it for index runs and conversions: its good lines become
// rarr's elements in normal form, the malformed one is left out.
const READINGS_DIR = fs.mkdtempSync(path.join(os.tmpdir(), 'kestrix-readings-'));
test.after(() => fs.rmSync(READINGS_DIR, { recursive: true, force: true }));
const READINGS = path.join(READINGS_DIR, 'readings.txt');
fs.writeFileSync(READINGS, '\uFEFF長安\tChang2 AN1\r\n番禺\tpan1\r\n绿\tlu:4\r\n');
const readingSettings = [['names', '1'], ['readings', READINGS]];
const readingPrefix = [['var', 'n_names', 1], ['var', 'rarr', '[]'], ['push', 'rarr', '長安|chang2 an1'],
  ['push', 'rarr', '绿|lv4']];

const CONDITION_FIELDS = ['size', 'colour', 'keywords', 'regex'];
const INDEX_TEXTS = ['symbols', 'english', 'chinese', 'strokes'];
const labels = (t) => INDEX_TEXTS.map((field, i) => ['var', 'label' + (i + 1), t[field]]);

const COMPOSERS = {
  'contents run': {
    tool: [path.join(TOOLS, 'contents_compose'), BODY('contents')],
    bodies: [BODY('contents')],
    fields: ['name', ...CONDITION_FIELDS],
    fixed: [['limit', '30'], ['file', '0'], ['delsym', '1'], ['confirst', '0'], ['foot', '1'], ['deldup', '1'],
      ['pid', '0'], ['cid', '1']],
    expected: (t) => [['var', 'label', heading(t.name)],
      ...num([['n_limit', 30], ['n_file', 0], ['n_delsym', 1], ['n_confirst', 0], ['n_foot', 1], ['n_deldup', 1],
        ['n_pid', 0], ['n_cid', 1]]),
      ['var', 'carr', '[]'], ...conditionPushes(t), ['call', 'getContent']],
  },
  'index run': {
    tool: [path.join(TOOLS, 'index_compose'), JSX],
    bodies: [BODY('index'), BODY('contents')],
    fields: ['name', ...INDEX_TEXTS, ...CONDITION_FIELDS],
    fixed: [['limit', '20'], ['file', '1'], ['delsym', '0'], ['foot', '0'], ['pid', '3'], ['cid', '0'], ['column', '1'],
      ['excsymbol', '1'], ['sort', '2'], ...readingSettings],
    expected: (t) => [['var', 'label', heading(t.name)], ...labels(t),
      ...num([['n_limit', 20], ['n_file', 1], ['n_delsym', 0], ['n_foot', 0], ['n_pid', 3], ['n_cid', 0], ['n_column', 1],
        ['n_excsymbol', 1], ['n_sort', 2], ['n_autocol', 1]]),
      ['var', 'carr', '[]'], ...conditionPushes(t), ...readingPrefix, ['call', 'getIndex']],
  },
};
for (const mode of [0, 1]) {
  COMPOSERS['conversion, mode ' + mode] = {
    tool: [path.join(TOOLS, 'index_compose'), JSX],
    bodies: [BODY('index'), BODY('contents'), BODY('convert')],
    fields: ['name', 'contents', ...INDEX_TEXTS],
    fixed: [['convert', String(mode)], ['sort', '1'], ['file', '0'], ['excsymbol', '0'], ['confirst', '1'], ['pid', '2'],
      ['cid', '1'], ...readingSettings],
    expected: (t) => [['var', 'label', heading(mode === 0 ? t.name : t.contents)], ...labels(t),
      ...num([['n_mode', mode], ['n_sort', 1], ['n_file', 0], ['n_excsymbol', 0], ['n_confirst', 1], ['n_pid', 2],
        ['n_cid', 1]]),
      ...readingPrefix, ['call', 'convertSelection']],
  };
}

for (const [name, composer] of Object.entries(COMPOSERS)) {
  test(`${name}: ${COUNT} hostile texts in every field parse as ES3 and decode to what was typed`, () => {
    const failures = checkComposer(composer, { count: COUNT, seed: SEED });
    assert.deepEqual(failures.slice(0, 3).map(([texts, what]) => [JSON.stringify(texts), what]), []);
  });
}
