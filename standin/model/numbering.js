'use strict';
// Page numbers as sections display them.
const { PageNumberStyle: S } = require('./enums');

function roman(n) {
  if (n <= 0 || n >= 4000) return String(n);
  const table = [[1000, 'm'], [900, 'cm'], [500, 'd'], [400, 'cd'], [100, 'c'], [90, 'xc'], [50, 'l'],
    [40, 'xl'], [10, 'x'], [9, 'ix'], [5, 'v'], [4, 'iv'], [1, 'i']];
  let out = '';
  for (const [v, s] of table) {
    while (n >= v) {
      out += s;
      n -= v;
    }
  }
  return out;
}

// 1 -> a, 26 -> z, 27 -> aa, 28 -> bb (InDesign repeats the letter).
function letters(n) {
  if (n <= 0) return String(n);
  const letter = String.fromCharCode(97 + ((n - 1) % 26));
  return letter.repeat(Math.floor((n - 1) / 26) + 1);
}

const KANJI_DIGITS = '〇一二三四五六七八九';

function kanji(n) {
  if (n <= 0) return String(n);
  const units = [[1000, '千'], [100, '百'], [10, '十']];
  let out = '';
  let rest = n;
  for (const [v, s] of units) {
    const d = Math.floor(rest / v);
    if (d) out += (d === 1 && v === 10 && out === '' ? '' : KANJI_DIGITS[d]) + s;
    rest %= v;
  }
  if (rest) out += KANJI_DIGITS[rest];
  return out;
}

function formatPageNumber(n, style) {
  switch (style) {
    case S.UPPER_ROMAN: return roman(n).toUpperCase();
    case S.LOWER_ROMAN: return roman(n);
    case S.UPPER_LETTERS: return letters(n).toUpperCase();
    case S.LOWER_LETTERS: return letters(n);
    case S.KANJI: return kanji(n);
    case S.SINGLE_LEADING_ZEROS: return String(n).padStart(2, '0');
    case S.DOUBLE_LEADING_ZEROS: return String(n).padStart(3, '0');
    case S.TRIPLE_LEADING_ZEROS: return String(n).padStart(4, '0');
    default: return String(n);
  }
}

module.exports = { formatPageNumber };
