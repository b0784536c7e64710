'use strict';
// Makes the word readings from the npm packages pinyin and pinyin-pro, Unihan's simplified
// variants and the reading table as filed: rd_01.jsx, rd_02.jsx, ... (readings.jsx's code, then
// the data), rd.rc (their resources), dd_check.jsx, THIRD-PARTY-NOTICES.txt (for the program's
// folder) and report.txt (the line below), in DIR. Files whose text is unchanged are not written
// again. Two runs give the same bytes. Prints a line with the words, characters and chunks;
// --report also lists the first-character readings and the words left out.
//   node make_readings.js --out DIR [--unihan UNIHAN_DIR] [--report]
const fs = require('fs');
const path = require('path');
const sources = require('./readings_sources');
const build = require('./readings_build');
const layout = require('./readings_chunks');

function options(argv) {
  const out = { unihan: '/usr/share/unicode', report: false };
  for (let i = 0; i < argv.length; i++) {
    if (argv[i] === '--out') out.dir = argv[++i];
    else if (argv[i] === '--unihan') out.unihan = argv[++i];
    else if (argv[i] === '--report') out.report = true;
    else throw new Error('unknown argument ' + argv[i]);
  }
  if (!out.dir) throw new Error('usage: make_readings.js --out DIR [--unihan DIR] [--report]');
  return out;
}

function writeIfChanged(file, text) {
  if (fs.existsSync(file) && fs.readFileSync(file, 'utf8') === text) return;
  fs.writeFileSync(file, text);
}

// Everything make_readings writes, as { name: text }, and what the report tells.
async function make(unihanDir) {
  const syllables = sources.syllables();
  const known = new Set(syllables);
  const table = sources.table();
  const pro = await sources.pinyinProData();
  const candidates = build.candidateWords(sources.pinyinPhrases(), pro.words, pro.convert, known);
  const first = build.firstReadings(candidates.words, table);
  const words = build.keptWords(candidates.words, table, first);
  const names = build.surnames(pro.surnames, table, known);
  const lists = build.syllableLists(table, syllables);
  const variants = sources.unihanVariants(unihanDir);
  const simplified = [...sources.simplifiedVariants(variants)].sort((a, b) => (a[0] < b[0] ? -1 : 1));
  const code = fs.readFileSync(path.join(__dirname, 'readings.jsx'), 'utf8').replace(/^#targetengine[^\n]*\n/, '');
  const dd = sources.ddChunks();
  const { texts, stamp } = layout.chunks(code, syllables, [
    ['st', lists.lists], ['fix', lists.apart], ['t', simplified], ['n', names],
    ['f', first.map(([ch, token]) => [ch, token])], ['w', words]], dd);
  const files = { 'rd.rc': layout.resourceScript(texts.length), 'dd_check.jsx': layout.checkScript(dd, stamp),
    'THIRD-PARTY-NOTICES.txt': sources.notices(variants) };
  texts.forEach((text, k) => { files[layout.chunkName(k)] = text; });
  const characters = texts.reduce((sum, text) => sum + text.length, 0);
  const versions = sources.packageVersions();
  const summary = `${words.length} words, ${characters} characters, ${texts.length} chunks ` +
    `(pinyin ${versions.pinyin}, pinyin-pro ${versions.pinyinPro}, stamp ${stamp})`;
  files['report.txt'] = summary + '\n';
  return { files, summary, words, first, names, candidates: candidates.words.size, disagree: candidates.disagree,
    unknown: candidates.unknown, characters, chunks: texts.length, stamp };
}

async function main() {
  const opts = options(process.argv.slice(2));
  const made = await make(opts.unihan);
  fs.mkdirSync(opts.dir, { recursive: true });
  for (const name of fs.readdirSync(opts.dir)) {
    if (/^rd_\d+\.jsx$/.test(name) && !(name in made.files)) fs.unlinkSync(path.join(opts.dir, name));
  }
  for (const [name, text] of Object.entries(made.files)) writeIfChanged(path.join(opts.dir, name), text);
  console.log(made.summary);
  if (!opts.report) return;
  console.log(`first-character readings (${made.first.length}; character, reading, words with it / words starting with it):`);
  for (const [ch, token, n, total] of made.first) console.log(`  ${ch} ${token} ${n}/${total}`);
  console.log(`surnames: ${made.names.filter(([name]) => name.length === 1).length} single, ` +
    `${made.names.filter(([name]) => name.length === 2).length} compound`);
  console.log(`words of the dictionaries: ${made.candidates}, of which the packages read ${made.disagree} ` +
    'differently (pinyin-pro\'s reading taken)');
  console.log(`words left out for a syllable Mandarin does not have: ${made.unknown.join(' ') || 'none'}`);
}

if (require.main === module) {
  main().catch((e) => {
    console.error('make_readings: ' + e.message);
    process.exit(1);
  });
}

module.exports = { make };
