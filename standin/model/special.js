'use strict';
// SpecialCharacters as they appear in text contents. Assigning one of these enumeration values as
// contents inserts its character; reading the contents of a single such character gives the value.
const { SpecialCharacters: S } = require('./enums');

const CHARACTERS = new Map([
  [S.AUTO_PAGE_NUMBER, '\u0018'], [S.SECTION_MARKER, '\u0019'], [S.RIGHT_INDENT_TAB, '\u0008'],
  [S.INDENT_HERE_TAB, '\u0007'], [S.END_NESTED_STYLE, '\u0003'], [S.FOOTNOTE_SYMBOL, '\u0004'],
  [S.FORCED_LINE_BREAK, '\n'], [S.BULLET_CHARACTER, '\u2022'], [S.COPYRIGHT_SYMBOL, '\u00a9'],
  [S.DEGREE_SYMBOL, '\u00b0'], [S.DISCRETIONARY_HYPHEN, '\u00ad'], [S.DISCRETIONARY_LINE_BREAK, '\u200b'],
  [S.DOUBLE_LEFT_QUOTE, '\u201c'], [S.DOUBLE_RIGHT_QUOTE, '\u201d'], [S.DOUBLE_STRAIGHT_QUOTE, '"'],
  [S.ELLIPSIS_CHARACTER, '\u2026'], [S.EM_DASH, '\u2014'], [S.EM_SPACE, '\u2003'], [S.EN_DASH, '\u2013'],
  [S.EN_SPACE, '\u2002'], [S.FIGURE_SPACE, '\u2007'], [S.FIXED_WIDTH_NONBREAKING_SPACE, '\u202f'],
  [S.FLUSH_SPACE, '\u2001'], [S.HAIR_SPACE, '\u200a'], [S.NONBREAKING_HYPHEN, '\u2011'],
  [S.NONBREAKING_SPACE, '\u00a0'], [S.PARAGRAPH_SYMBOL, '\u00b6'], [S.PUNCTUATION_SPACE, '\u2008'],
  [S.QUARTER_SPACE, '\u2005'], [S.REGISTERED_TRADEMARK, '\u00ae'], [S.SECTION_SYMBOL, '\u00a7'],
  [S.SINGLE_LEFT_QUOTE, '\u2018'], [S.SINGLE_RIGHT_QUOTE, '\u2019'], [S.SINGLE_STRAIGHT_QUOTE, "'"],
  [S.SIXTH_SPACE, '\u2006'], [S.THIN_SPACE, '\u2009'], [S.THIRD_SPACE, '\u2004'],
  [S.TRADEMARK_SYMBOL, '\u2122'], [S.ZERO_WIDTH_NONJOINER, '\u200c'], [S.ZERO_WIDTH_JOINER, '\u200d'],
]);

const VALUES = new Map([...CHARACTERS].map(([v, c]) => [c, v]));

function characterOf(value) {
  return CHARACTERS.get(value);
}

function valueOf(character) {
  return VALUES.get(character);
}

module.exports = { characterOf, valueOf };
