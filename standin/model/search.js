'use strict';
// GREP find and change over ranges of flows, driven by the application's find/change preferences.
// A hit is { flow, start, end }.
const { translateGrep, translateReplacement } = require('../grep');
const { attributeAt, applyParagraphStyle, applyCharacterStyle, setAttribute } = require('./formatting');

// Attributes the find and change preferences can hold (besides findWhat / changeTo).
const FORMAT_KEYS = ['appliedParagraphStyle', 'appliedCharacterStyle', 'pointSize', 'fillColor', 'appliedFont', 'fontStyle',
  'noBreak', 'baselineShift', 'horizontalScale', 'verticalScale'];
const NUMBER_KEYS = new Set(['pointSize', 'baselineShift', 'horizontalScale', 'verticalScale']);

function emptyPreferences(textKey) {
  const p = { [textKey]: '' };
  for (const k of FORMAT_KEYS) p[k] = null;
  return p;
}

function formatsOf(prefs) {
  return FORMAT_KEYS.filter((k) => prefs[k] !== null && prefs[k] !== undefined);
}

function sameValue(key, want, have) {
  if (NUMBER_KEYS.has(key)) return Math.abs(Number(want) - Number(have)) < 1e-6;
  return want === have;
}

function charMatches(flow, i, keys, prefs) {
  return keys.every((k) => sameValue(k, prefs[k], attributeAt(flow, i, k)));
}

function allMatch(flow, start, end, keys, prefs) {
  if (end === start) return charMatches(flow, Math.min(start, Math.max(0, flow.length - 1)), keys, prefs);
  for (let i = start; i < end; i++) if (!charMatches(flow, i, keys, prefs)) return false;
  return true;
}

// Options that are off make characters equal: width folds full-width ASCII and the ideographic
// space into their half-width forms, kana folds katakana into hiragana. Both keep the length, so
// a match in the folded text is a match at the same place in the real one.
function folder(options) {
  const width = options && options.widthSensitive === false;
  const kana = options && options.kanaSensitive === false;
  if (!width && !kana) return null;
  const foldCode = (c) => {
    if (width && c >= 0xff01 && c <= 0xff5e) return c - 0xfee0;
    if (width && c === 0x3000) return 0x20;
    if (kana && c >= 0x30a1 && c <= 0x30f6) return c - 0x60;
    return c;
  };
  const fold = (s) => s.replace(/[\uff01-\uff5e\u3000\u30a1-\u30f6]/g, (c) => String.fromCharCode(foldCode(c.charCodeAt(0))));
  // The expression too: its literal characters and its \x{...} escapes.
  const foldPattern = (p) => fold(p).replace(/\\x\{([0-9A-Fa-f]{1,6})\}/g,
    (m, hex) => '\\x{' + foldCode(parseInt(hex, 16)).toString(16) + '}');
  return { fold, foldPattern };
}

// Searches the scopes in order. With an expression, a match counts when all its characters carry
// the wanted formats; without one, each paragraph's runs of characters carrying them are hits.
function find(scopes, prefs, options) {
  const keys = formatsOf(prefs);
  const hits = [];
  if (prefs.findWhat === '' || prefs.findWhat == null) {
    if (!keys.length) return hits;
    for (const { flow, start, end } of scopes) {
      let runStart = -1;
      for (let i = start; i <= end; i++) {
        const ok = i < end && charMatches(flow, i, keys, prefs);
        if (ok && runStart < 0) runStart = i;
        if (runStart >= 0 && (!ok || flow.text[i] === '\r')) {
          const stop = ok ? i + 1 : i;
          hits.push({ flow, start: runStart, end: stop });
          runStart = -1;
        }
      }
    }
    return hits;
  }
  const folding = folder(options);
  const re = translateGrep(folding ? folding.foldPattern(prefs.findWhat) : prefs.findWhat);
  for (const { flow, start, end } of scopes) {
    re.lastIndex = 0;
    // A match ends inside the range searched, as InDesign's search of a selection does.
    const whole = folding ? folding.fold(flow.text) : flow.text;
    const text = end < whole.length ? whole.slice(0, end) : whole;
    for (let m = re.exec(text); m; m = re.exec(text)) {
      const s = m.index;
      const e = s + m[0].length;
      if (m[0].length === 0) re.lastIndex = s + (text.codePointAt(s) > 0xffff ? 2 : 1);
      if (s < start || e > end) continue;
      if (keys.length && !allMatch(flow, s, e, keys, prefs)) continue;
      // Groups of a folded search hold folded text: the whole match is taken from the real text.
      hits.push({ flow, start: s, end: e, match: folding ? [flow.text.slice(s, e), ...m.slice(1)] : [...m] });
    }
  }
  return hits;
}

function applyFormats(flow, start, end, prefs, keys) {
  for (const k of keys) {
    if (k === 'appliedParagraphStyle') applyParagraphStyle(flow, start, end, prefs[k], false);
    else if (k === 'appliedCharacterStyle') applyCharacterStyle(flow, start, end, prefs[k]);
    else setAttribute(flow, start, end, k, prefs[k]);
  }
}

// Changes every hit: the change-to text replaces it (an empty change-to with change formats keeps
// the text, one without deletes it), then the change formats are applied. Returns the changed
// ranges in text order.
function change(scopes, findPrefs, changePrefs, options) {
  const hits = find(scopes, findPrefs, options);
  const keys = formatsOf(changePrefs);
  const replace = changePrefs.changeTo ? translateReplacement(changePrefs.changeTo) : null;
  const results = [];
  for (let h = hits.length - 1; h >= 0; h--) {
    const { flow, start, end, match } = hits[h];
    let newEnd = end;
    if (replace || !keys.length) {
      const text = replace ? replace(match || [flow.slice(start, end)]) : '';
      flow.replace(start, end, text);
      newEnd = start + text.length;
    }
    if (keys.length && newEnd > start) applyFormats(flow, start, newEnd, changePrefs, keys);
    results.unshift({ flow, start, end: newEnd, delta: newEnd - end });
  }
  // Earlier changes in the same flow shift the later ranges.
  const shift = new Map();
  for (const r of results) {
    const d = shift.get(r.flow) || 0;
    r.start += d;
    r.end += d;
    shift.set(r.flow, d + r.delta);
  }
  return results.map(({ flow, start, end }) => ({ flow, start, end }));
}

module.exports = { find, change, emptyPreferences, FORMAT_KEYS, NUMBER_KEYS };
