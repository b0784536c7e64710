'use strict';
// A text flow: UTF-16 text (a story, a table cell or a footnote) with one attribute record per
// character. Records are shared between characters, so a flow is in effect a list of attribute runs.
// The text is kept as code units in a buffer that a change edits in place: making a new string of
// a long story for every change would cost its whole length each time. `text`, the whole text as
// one string, is made when asked for and kept until the next change.
// A record: { ps: paragraph style, pov: paragraph overrides, cs: character style, cov: character
// overrides, link: the cross-reference source the character belongs to (absent: none) }.
// Paragraph fields are the same for every character of a paragraph, taken from the paragraph's
// last character (its return), as InDesign keeps them in the paragraph mark.

const RETURN = '\r';
const RETURN_CODE = 13;
const TABLE_ANCHOR = '\u0016';
const FOOTNOTE_MARK = '\u0004';
const ANCHOR = '\ufffc'; // an anchored object's place in the text

// Records and their override objects are immutable, so they can be shared.
function frozen(o) {
  return Object.isFrozen(o) ? o : Object.freeze({ ...o });
}

function freezeRecord(r) {
  const out = { ps: r.ps, pov: frozen(r.pov), cs: r.cs, cov: frozen(r.cov) };
  if (r.link) out.link = r.link;
  return Object.freeze(out);
}

// Replaces `count` items of `list` at `at` with `items`, without passing a long list as arguments.
function spliceList(list, at, count, items) {
  if (items.length === count) {
    for (let i = 0; i < count; i++) list[at + i] = items[i];
  } else if (items.length < 10000) {
    list.splice(at, count, ...items);
  } else {
    const tail = list.splice(at, list.length - at);
    for (const x of items) list.push(x);
    for (let i = count; i < tail.length; i++) list.push(tail[i]);
  }
}

class Flow {
  constructor(owner, defaultRecord) {
    this.owner = owner; // Story, Cell or Footnote
    this.codes = new Uint16Array(64);
    this.size = 0;
    this.whole = '';
    this.attrs = [];
    this.defaultRecord = freezeRecord(defaultRecord);
    this.removed = false;
  }

  get length() {
    return this.size;
  }

  get text() {
    if (this.whole === null) this.whole = this.slice(0, this.size);
    return this.whole;
  }

  // The text of [start, end).
  slice(start, end = this.size) {
    const a = Math.max(0, Math.min(start, this.size));
    const b = Math.max(a, Math.min(end, this.size));
    if (this.whole !== null) return this.whole.slice(a, b);
    return Buffer.from(this.codes.buffer, this.codes.byteOffset + 2 * a, 2 * (b - a)).toString('utf16le');
  }

  charAt(i) {
    return i >= 0 && i < this.size ? String.fromCharCode(this.codes[i]) : '';
  }

  // Where the next `ch` at or after `from` is, -1 when there is none.
  indexOf(ch, from = 0) {
    const code = ch.charCodeAt(0);
    for (let i = Math.max(0, from); i < this.size; i++) if (this.codes[i] === code) return i;
    return -1;
  }

  // Where the last `ch` at or before `from` (0 when below it, as for strings) is, -1 when there is
  // none.
  lastIndexOf(ch, from = this.size - 1) {
    const code = ch.charCodeAt(0);
    for (let i = Math.min(Math.max(from, 0), this.size - 1); i >= 0; i--) if (this.codes[i] === code) return i;
    return -1;
  }

  // Puts `text` in place of the code units of [start, end).
  writeCodes(start, end, text) {
    const size = this.size + text.length - (end - start);
    if (size > this.codes.length) {
      const grown = new Uint16Array(Math.max(size, 2 * this.codes.length));
      grown.set(this.codes.subarray(0, this.size));
      this.codes = grown;
    }
    this.codes.copyWithin(start + text.length, end, this.size);
    for (let i = 0; i < text.length; i++) this.codes[start + i] = text.charCodeAt(i);
    this.size = size;
    this.whole = null;
  }

  document() {
    return this.owner.document();
  }

  // Record that new text inserted at `at` takes: the one of the character before it (InDesign's
  // insertion point formatting), else the one after it, else the flow's default. At the start of
  // a paragraph it is the paragraph's own first character, not the return before it.
  recordAt(at) {
    if (at > 0 && (this.codes[at - 1] !== RETURN_CODE || at >= this.attrs.length)) return this.attrs[at - 1];
    if (at > 0) return this.attrs[at];
    if (this.attrs.length) return this.attrs[0];
    return this.defaultRecord;
  }

  // Replaces [start, end) with text; new characters take `record` (default: recordAt(start), or the
  // first replaced character's record). Anchored tables and footnotes whose anchor is removed go too.
  replace(start, end, text, record) {
    const old = this.slice(start, end);
    const rec = record || (end > start ? this.attrs[start] : this.recordAt(start));
    this.owner.dropAnchors(this, start, old);
    this.writeCodes(start, end, text);
    spliceList(this.attrs, start, end - start, new Array(text.length).fill(rec));
    if (old.includes(RETURN) || text.includes(RETURN)) this.normaliseParagraphs(start, start + text.length);
    else if (!this.takesParagraphFields(rec, start + text.length)) this.normaliseParagraphs(start, start + text.length);
    this.touch();
  }

  // Whether text without returns put before index carries the fields of the paragraph it is in,
  // which the character at index (when there is one) has: text typed at a paragraph's start
  // takes the character formats before it, not that paragraph's fields.
  takesParagraphFields(rec, index) {
    const next = this.attrs[index];
    return !next || (next.ps === rec.ps && next.pov === rec.pov);
  }

  // Removes [start, end) without dropping what it anchors (text moving elsewhere); returns the
  // records the characters had.
  cut(start, end) {
    const records = this.attrs.splice(start, end - start);
    const old = this.slice(start, end);
    this.writeCodes(start, end, '');
    if (old.includes(RETURN)) this.normaliseParagraphs(start, start);
    this.touch();
    return records;
  }

  // Inserts text whose characters keep their own records (text moved from elsewhere).
  insertRecords(at, text, records) {
    this.writeCodes(at, at, text);
    spliceList(this.attrs, at, 0, records);
    this.normaliseParagraphs(at, at + text.length);
    this.touch();
  }

  // Appends text with an explicit record (fixture loading, table and footnote set-up).
  append(text, record) {
    this.writeCodes(this.size, this.size, text);
    for (let i = 0; i < text.length; i++) this.attrs.push(record);
    this.touch();
  }

  touch() {
    this.owner.document().changed();
  }

  // Applies fn(record) -> record to every character of [start, end), keeping records shared.
  mapRecords(start, end, fn) {
    const memo = new Map();
    for (let i = start; i < end; i++) {
      const r = this.attrs[i];
      if (!memo.has(r)) memo.set(r, freezeRecord(fn(r)));
      this.attrs[i] = memo.get(r);
    }
    this.touch();
  }

  // Paragraph fields of every paragraph touching [from, to) (default: all) become those of the
  // paragraph's last character.
  normaliseParagraphs(from = 0, to = this.size) {
    const [first, last] = this.paragraphSpan(from, Math.max(from, to));
    let s = first;
    while (s < last) {
      const r = this.indexOf(RETURN, s);
      const e = r < 0 || r >= last ? last : r + 1;
      const end = this.attrs[e - 1];
      const memo = new Map();
      for (let i = s; i < e - 1; i++) {
        const rec = this.attrs[i];
        if (rec.ps === end.ps && rec.pov === end.pov) continue;
        if (!memo.has(rec)) memo.set(rec, freezeRecord({ ...rec, ps: end.ps, pov: end.pov }));
        this.attrs[i] = memo.get(rec);
      }
      s = e;
    }
  }

  // [start, end) of each paragraph, the return included. An empty flow has one empty paragraph.
  paragraphRanges() {
    const out = [];
    let s = 0;
    for (let i = 0; i < this.size; i++) {
      if (this.codes[i] === RETURN_CODE) {
        out.push([s, i + 1]);
        s = i + 1;
      }
    }
    if (s < this.size || out.length === 0) out.push([s, this.size]);
    return out;
  }

  paragraphAround(index) {
    let s = this.lastIndexOf(RETURN, index - 1) + 1;
    if (index > 0 && this.codes[index - 1] === RETURN_CODE && index === this.size) s = index;
    const r = this.indexOf(RETURN, index);
    return [s, r < 0 ? this.size : r + 1];
  }

  // Paragraph-expanded range: the whole paragraphs [start, end) touches.
  paragraphSpan(start, end) {
    const first = this.paragraphAround(start);
    const last = end > start ? this.paragraphAround(end - 1) : first;
    return [first[0], last[1]];
  }

  // Number of `ch` characters before index (to map anchors to their objects).
  countBefore(ch, index) {
    let n = 0;
    for (let i = this.indexOf(ch); i >= 0 && i < index; i = this.indexOf(ch, i + 1)) n++;
    return n;
  }

  positionsOf(ch) {
    const out = [];
    for (let i = this.indexOf(ch); i >= 0; i = this.indexOf(ch, i + 1)) out.push(i);
    return out;
  }
}

module.exports = { Flow, freezeRecord, TABLE_ANCHOR, FOOTNOTE_MARK, ANCHOR };
