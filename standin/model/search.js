'use strict';
// GREP find and change over ranges of flows, driven by the application's find/change preferences.
// A hit is { flow, start, end }.
const { translateGrep, translateReplacement } = require('../grep');
const { attributeAt, applyParagraphStyle, applyCharacterStyle, setAttribute } = require('./formatting');

// Attributes the find and change preferences can hold (besides findWhat / changeTo).
const FORMAT_KEYS = ['appliedParagraphStyle', 'appliedCharacterStyle', 'pointSize', 'fillColor', 'appliedFont', 'fontStyle'];

function emptyPreferences(textKey) {
  const p = { [textKey]: '' };
  for (const k of FORMAT_KEYS) p[k] = null;
  return p;
}

function formatsOf(prefs) {
  return FORMAT_KEYS.filter((k) => prefs[k] !== null && prefs[k] !== undefined);
}

function sameValue(key, want, have) {
  if (key === 'pointSize') return Math.abs(Number(want) - Number(have)) < 1e-6;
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

// Searches the scopes in order. With an expression, a match counts when all its characters carry
// the wanted formats; without one, each paragraph's runs of characters carrying them are hits.
function find(scopes, prefs) {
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
  const re = translateGrep(prefs.findWhat);
  for (const { flow, start, end } of scopes) {
    re.lastIndex = 0;
    const text = flow.text;
    for (let m = re.exec(text); m; m = re.exec(text)) {
      const s = m.index;
      const e = s + m[0].length;
      if (m[0].length === 0) re.lastIndex = s + (text.codePointAt(s) > 0xffff ? 2 : 1);
      if (s < start || e > end) continue;
      if (keys.length && !allMatch(flow, s, e, keys, prefs)) continue;
      hits.push({ flow, start: s, end: e, match: [...m] });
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
function change(scopes, findPrefs, changePrefs) {
  const hits = find(scopes, findPrefs);
  const keys = formatsOf(changePrefs);
  const replace = changePrefs.changeTo ? translateReplacement(changePrefs.changeTo) : null;
  const results = [];
  for (let h = hits.length - 1; h >= 0; h--) {
    const { flow, start, end, match } = hits[h];
    let newEnd = end;
    if (replace || !keys.length) {
      const text = replace ? replace(match || [flow.text.slice(start, end)]) : '';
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

module.exports = { find, change, emptyPreferences, FORMAT_KEYS };
