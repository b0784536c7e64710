'use strict';
// The rules that make the word readings: which words are kept, the first-character readings, the
// surnames, and the table's characters of each syllable and tone. A reading is written as a token
// per character: "-" where the character is read as the table files it, else the syllable and its
// tone 1..5 ("hang2", "zi3"; 5 neutral).
const { parseReading, isBlock } = require('./readings_sources');

const MAX_WORD = 8;
// Citation tones: the packages write 一 and 不 with the tone they take before the next syllable.
const CITATION = { '一': { syllable: 'yi', tone: 1 }, '不': { syllable: 'bu', tone: 4 } };
// A first-character reading needs this many words starting with the character, and this share
// of them.
const FIRST_MIN_WORDS = 2;
const FIRST_MIN_SHARE = 2 / 3;

const tokenOf = (r) => r.syllable + r.tone;

// The reading of `ch` written `text`; null for a syllable Mandarin does not have (a slip of a
// dictionary such as "bǒi").
function reading(ch, text, syllables) {
  const r = CITATION[ch] || parseReading(text);
  return syllables.has(r.syllable) ? r : null;
}

// "-" when the table files `ch` under this reading; a neutral tone in a word does not count
// against the table's tone.
function token(table, ch, r, inWord) {
  const filed = table.get(ch).filed;
  if (filed && filed.syllable === r.syllable && (filed.tone === r.tone || (inWord && r.tone === 5))) return '-';
  return tokenOf(r);
}

// Every word of 2..8 characters of the block that the packages' dictionaries hold, with one
// reading: pinyin-pro's reading of it, which is pinyin's as well where the two agree. A word
// pinyin gives several readings is left out unless pinyin-pro's own dictionary holds it.
// `convert` is pinyin-pro's conversion (word -> readings with tone marks). Returns { words: Map
// word -> [reading per character], disagree: words whose readings the packages give differently,
// unknown: words left out for a syllable Mandarin does not have }.
function candidateWords(phrases, proWords, convert, syllables) {
  const words = new Map(), unknown = [];
  let disagree = 0;
  const fits = (word) => word.length >= 2 && word.length <= MAX_WORD && [...word].every(isBlock);
  const list = new Set(Object.keys(proWords).filter(fits));
  for (const [word, readings] of Object.entries(phrases)) {
    if (fits(word) && readings.length === word.length && readings.every((r) => r.length === 1)) list.add(word);
  }
  for (const word of [...list].sort()) {
    const texts = convert(word);
    const readings = texts.map((text, i) => reading(word[i], text, syllables));
    if (texts.length !== word.length || readings.includes(null)) {
      unknown.push(word);
      continue;
    }
    const theirs = phrases[word];
    if (theirs && theirs.some((r, i) => r[0] !== texts[i])) disagree++;
    words.set(word, readings);
  }
  return { words, disagree, unknown };
}

// The words the reading rules need: those that read some character otherwise than the rules would
// without them (the table's reading; at the start the first-character reading; shorter words
// inside them). Shorter words first, since only they can stand inside a word. Returns [word,
// tokens] by word.
function keptWords(candidates, table, first) {
  const firstToken = new Map(first.map(([ch, t]) => [ch, t]));
  const kept = new Map();
  const byLength = [...candidates].sort((a, b) => a[0].length - b[0].length || (a[0] < b[0] ? -1 : 1));
  for (const [word, readings] of byLength) {
    const tokens = readings.map((r, i) => token(table, word[i], r, true));
    let needed = false;
    for (let i = 0; i < word.length && !needed;) {
      let rule = null;
      for (let length = word.length - i - (i === 0 ? 1 : 0); length >= 2 && !rule; length--) {
        rule = kept.get(word.substr(i, length)) || null;
      }
      if (!rule) rule = [i === 0 && firstToken.has(word[0]) ? firstToken.get(word[0]) : '-'];
      needed = rule.some((t, k) => t !== tokens[i + k]);
      i += rule.length;
    }
    if (needed) kept.set(word, tokens);
  }
  return [...kept].map(([word, tokens]) => [word, tokens.join(' ')]).sort((a, b) => (a[0] < b[0] ? -1 : a[0] > b[0] ? 1 : 0));
}

// Characters that a clear majority of the words starting with them read otherwise than the table
// files them: [character, token, words with that reading, words], by character.
function firstReadings(candidates, table) {
  const starts = new Map();
  for (const [word, readings] of candidates) {
    const counts = starts.get(word[0]) || new Map();
    const t = tokenOf(readings[0]);
    counts.set(t, (counts.get(t) || 0) + 1);
    starts.set(word[0], counts);
  }
  const out = [];
  for (const [ch, counts] of starts) {
    let total = 0, best = null;
    for (const [t, n] of counts) {
      total += n;
      if (!best || n > best[1] || (n === best[1] && t < best[0])) best = [t, n];
    }
    if (total < FIRST_MIN_WORDS || best[1] < FIRST_MIN_SHARE * total) continue;
    const t = token(table, ch, parseToken(best[0]), false);
    if (t !== '-') out.push([ch, t, best[1], total]);
  }
  return out.sort((a, b) => (a[0] < b[0] ? -1 : 1));
}

const parseToken = (t) => ({ syllable: t.slice(0, -1), tone: Number(t.slice(-1)) });

// pinyin-pro's surnames, single and compound: [name, tokens], by name.
function surnames(proSurnames, table, syllables) {
  return Object.entries(proSurnames).map(([name, text]) => {
    const readings = text.split(' ');
    if (![...name].every(isBlock) || readings.length !== name.length) throw new Error(`surname ${name} ${text}`);
    const parsed = readings.map((r, i) => reading(name[i], r, syllables));
    if (parsed.includes(null)) throw new Error(`surname ${name} ${text}: no Mandarin syllable`);
    return [name, parsed.map((r, i) => token(table, name[i], r, false)).join(' ')];
  }).sort((a, b) => (a[0] < b[0] ? -1 : 1));
}

// The longest run of `items` whose values increase (patience sorting); returns its members.
function longestIncreasing(items, value) {
  const tails = [], before = new Array(items.length);
  items.forEach((item, i) => {
    let lo = 0, hi = tails.length;
    while (lo < hi) {
      const mid = (lo + hi) >> 1;
      if (value(items[tails[mid]]) < value(item)) lo = mid + 1;
      else hi = mid;
    }
    before[i] = lo > 0 ? tails[lo - 1] : -1;
    tails[lo] = i;
  });
  const out = [];
  for (let i = tails.length ? tails[tails.length - 1] : -1; i >= 0; i = before[i]) out.unshift(items[i]);
  return out;
}

// The table's characters of each syllable and tone, by stroke count and code, which is their table
// order but where a row kept at a fixed place sits elsewhere: those rows are listed apart.
// Returns { lists: [token, characters] in token order, apart: [character, token] }.
function syllableLists(table, syllableOrder) {
  const byToken = new Map();
  for (const [ch, entry] of table) {
    if (!entry.filed) continue;
    const t = tokenOf(entry.filed);
    if (!byToken.has(t)) byToken.set(t, []);
    byToken.get(t).push(ch);
  }
  const rank = (t) => syllableOrder.indexOf(t.slice(0, -1)) * 5 + Number(t.slice(-1));
  const lists = [], apart = [];
  for (const t of [...byToken.keys()].sort((a, b) => rank(a) - rank(b))) {
    const chars = byToken.get(t).sort((a, b) => table.get(a).strokes - table.get(b).strokes || a.charCodeAt(0) - b.charCodeAt(0));
    const kept = longestIncreasing(chars, (ch) => table.get(ch).position);
    for (const ch of chars) if (!kept.includes(ch)) apart.push([ch, t]);
    lists.push([t, kept.join('')]);
  }
  return { lists, apart };
}

module.exports = { candidateWords, keptWords, firstReadings, surnames, syllableLists, MAX_WORD };
