'use strict';
// Measures how the table's reading order agrees with ICU's pinyin collation (zh-u-co-pinyin)
// on the everyday characters: the share of character pairs that both orders put the same way.
// usage: node compare_icu.js [readings.tsv]
const fs = require('fs');
const path = require('path');

function everyday(encoding, firstLead, lastLead, trailRanges) {
  const decoder = new TextDecoder(encoding);
  const out = [];
  for (let lead = firstLead; lead <= lastLead; lead++) {
    for (const [lo, hi] of trailRanges) {
      for (let trail = lo; trail <= hi; trail++) {
        const ch = decoder.decode(Uint8Array.of(lead, trail));
        if (ch.length === 1 && ch >= '\u4e00' && ch <= '\u9fa5') out.push(ch);
      }
    }
  }
  return out;
}

// Pairs put in opposite order by the two rankings (merge sort inversion count).
function inversions(values) {
  let count = 0;
  const sort = (a) => {
    if (a.length < 2) return a;
    const left = sort(a.slice(0, a.length >> 1));
    const right = sort(a.slice(a.length >> 1));
    const out = [];
    let i = 0, j = 0;
    while (i < left.length || j < right.length) {
      if (j >= right.length || (i < left.length && left[i] <= right[j])) out.push(left[i++]);
      else { count += left.length - i; out.push(right[j++]); }
    }
    return out;
  };
  sort(values);
  return count;
}

function agreement(chars, position, collator) {
  const byIcu = [...chars].sort(collator.compare);
  const pairs = chars.length * (chars.length - 1) / 2;
  return 1 - inversions(byIcu.map((c) => position.get(c))) / pairs;
}

function main() {
  const file = process.argv[2] || path.join(__dirname, 'readings.tsv');
  const position = new Map();
  const reading = new Map();
  for (const line of fs.readFileSync(file, 'utf8').split('\n')) {
    if (!line || line[0] === '#') continue;
    const [pos, ch, filed] = line.split('\t');
    position.set(ch, Number(pos));
    reading.set(ch, filed);
  }
  const collator = new Intl.Collator('zh-u-co-pinyin');
  const sets = {
    'GB 2312 level 1': everyday('gbk', 0xb0, 0xd7, [[0xa1, 0xfe]]),
    'Big5 level 1': everyday('big5', 0xa4, 0xc6, [[0x40, 0x7e], [0xa1, 0xfe]]),
  };
  for (const [name, chars] of Object.entries(sets)) {
    const share = agreement(chars, position, collator);
    console.log(`${name} (${chars.length} characters): ${(100 * share).toFixed(2)}% of pairs in the same order`);
  }
  console.log(`ICU ${process.versions.icu}, Unicode ${process.versions.unicode}`);
}

main();
