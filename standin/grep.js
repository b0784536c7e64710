'use strict';
// InDesign GREP (Boost/Perl syntax plus InDesign's ~ metacharacters) translated to JavaScript
// regular expressions (`v` flag), and InDesign change-to strings to replacement functions.
// Input of a search is one flow (story, cell or footnote): "\r" ends a paragraph, "\n" is a forced
// line break. Defaults as in InDesign: multiline on (^ and $ at paragraph bounds), single-line off
// (. stops at a paragraph return), case-sensitive.

class GrepError extends Error {}

const WORD = '[\\p{L}\\p{M}\\p{Nd}_]';
const SPACE_CHARS = '\\t\\n\\v\\f\\r\\u{20}\\u{a0}\\u{1680}\\u{2000}-\\u{200a}\\u{2028}\\u{2029}\\u{202f}\\u{205f}\\u{3000}';
const HSPACE_CHARS = '\\t\\u{20}\\u{a0}\\u{1680}\\u{2000}-\\u{200a}\\u{202f}\\u{205f}\\u{3000}';
const NEVER = '[]';

// Class escapes usable inside and outside brackets, as v-mode class items.
const CLASS_ESCAPES = {
  d: '\\p{Nd}',
  D: '\\P{Nd}',
  w: WORD,
  W: '[^\\p{L}\\p{M}\\p{Nd}_]',
  s: '[' + SPACE_CHARS + ']',
  S: '[^' + SPACE_CHARS + ']',
  h: '[' + HSPACE_CHARS + ']',
  H: '[^' + HSPACE_CHARS + ']',
  l: '\\p{Ll}',
  L: '\\P{Ll}',
  u: '\\p{Lu}',
  U: '\\P{Lu}',
};

const CHAR_ESCAPES = { t: '\t', n: '\n', r: '\r', f: '\f', e: '\u001b', a: '\u0007' };

// InDesign ~ metacharacters: a character, a class, or something the model does not hold (text
// variables, page breaks, next/previous page numbers) which can never match here.
const TILDE = {
  8: '\u2022', 2: '\u00a9', e: '\u2026', 7: '\u00b6', r: '\u00ae', 6: '\u00a7', d: '\u2122',
  _: '\u2014', '=': '\u2013', '-': '\u00ad', '~': '\u2011',
  m: '\u2003', '>': '\u2002', '(': '\u3000', 3: '\u2004', 4: '\u2005', '%': '\u2006', f: '\u2001',
  '|': '\u200a', S: '\u00a0', s: '\u202f', '<': '\u2009', '/': '\u2007', '.': '\u2008',
  '"': '"', "'": "'", '{': '\u201c', '}': '\u201d', '[': '\u2018', ']': '\u2019',
  b: '\r', k: '\u200b', y: '\u0008', i: '\u0007', h: '\u0003', j: '\u200c',
  N: '\u0018', x: '\u0019', F: '\u0004', a: '\ufffc', I: '\ufeff',
};
const TILDE_CLASSES = { K: '\\p{Unified_Ideograph}', '#': '\\u{18}' };
// ~5 is in the text tools' GREP catalogue, but what InDesign matches with it is unknown here:
// rather than guess, it matches nothing.
const TILDE_NEVER = new Set(['X', 'V', 'M', 'R', 'P', 'L', 'E', 'v', 'Y', 'Z', 'u', 'T', 'H', 'O', 'o', 'D', 'l', '5']);

// "Any double quote" and "any single quote" of InDesign GREP.
const QUOTE_CLASSES = { '"': ['"', '\u201c', '\u201d'], "'": ["'", '\u2018', '\u2019'] };

const POSIX = {
  alnum: '[\\p{L}\\p{Nd}]', alpha: '\\p{L}', digit: '\\p{Nd}', lower: '\\p{Ll}', upper: '\\p{Lu}',
  punct: '\\p{P}', space: '[' + SPACE_CHARS + ']', word: WORD, xdigit: '[0-9A-Fa-f]',
  blank: '[\\t\\p{Zs}]', cntrl: '\\p{Cc}', graph: '[^\\p{Z}\\p{C}]', print: '[^\\p{C}]',
};

function lit(ch) {
  return /^[\p{L}\p{Nd}]$/u.test(ch) ? ch : '\\u{' + ch.codePointAt(0).toString(16) + '}';
}

// Both cases of a letter, for (?i) in only part of an expression.
function caseVariants(ch) {
  const set = new Set([ch, ch.toLowerCase(), ch.toUpperCase()]);
  return [...set].filter((c) => [...c].length === 1);
}

// Characters that are primary-equal to ch ([[=a=]]): same base letter, any case or accent.
function equivalents(ch) {
  const base = ch.normalize('NFD')[0].toLowerCase();
  const out = [];
  const ranges = [[0x41, 0x5a], [0x61, 0x7a], [0xc0, 0x24f], [0x1e00, 0x1eff]];
  for (const [a, b] of ranges) {
    for (let c = a; c <= b; c++) {
      const s = String.fromCodePoint(c);
      if (s.normalize('NFD')[0].toLowerCase() === base) out.push(s);
    }
  }
  return out.length ? out : [ch];
}

class Translator {
  constructor(source) {
    this.src = [...source]; // code points
    this.pos = 0;
    this.groups = 0;
    this.flags = { i: false, s: false, m: true };
    this.stack = [];
    this.lookbehind = 0;
    this.out = '';
    this.lastAtom = -1; // output offset of the last quantifiable atom, -1 when none
  }

  fail(msg) {
    throw new GrepError('Invalid GREP expression at ' + this.pos + ': ' + msg);
  }

  peek(n = 0) {
    return this.src[this.pos + n];
  }

  emitAtom(text) {
    this.lastAtom = this.out.length;
    this.out += text;
  }

  emitAssertion(text) {
    this.out += text;
    this.lastAtom = -1;
  }

  literal(ch) {
    if (this.flags.i && ch.toLowerCase() !== ch.toUpperCase()) {
      this.emitAtom('[' + caseVariants(ch).map(lit).join('') + ']');
    } else {
      this.emitAtom(lit(ch));
    }
  }

  translate() {
    while (this.pos < this.src.length) this.step();
    if (this.stack.length) this.fail('missing )');
    return this.out;
  }

  step() {
    const c = this.src[this.pos++];
    switch (c) {
      case '\\': return this.escape();
      case '~': return this.tilde(false);
      case '.': return this.emitAtom(this.flags.s ? '[\\s\\S]' : '[^\\r]');
      case '^': return this.emitAssertion(this.flags.m ? '(?<![^\\r])' : '(?<![\\s\\S])');
      case '$': return this.emitAssertion(this.flags.m ? '(?![^\\r])' : '(?![\\s\\S])');
      case '(': return this.open();
      case ')': return this.close();
      case '[': return this.emitAtom(this.bracket());
      case '|':
        this.out += '|';
        this.lastAtom = -1;
        return undefined;
      case '*': case '+': case '?': return this.quantifier(c);
      case '{':
        if (!/^\{\d+(,\d*)?\}/.test(this.src.slice(this.pos - 1).join(''))) this.fail('bad {');
        return this.quantifier(c);
      case '"': case "'":
        return this.emitAtom('[' + QUOTE_CLASSES[c].map(lit).join('') + ']');
      default:
        return this.literal(c);
    }
  }

  quantifier(c) {
    if (this.lastAtom < 0) this.fail('nothing to repeat');
    let q = c;
    let variable = true;
    if (c === '{') {
      const m = /^\{(\d+)(,(\d*))?\}/.exec(this.src.slice(this.pos - 1).join(''));
      this.pos += m[0].length - 1;
      if (m[3] !== undefined && m[3] !== '' && Number(m[3]) < Number(m[1])) this.fail('bad repeat range');
      q = m[0];
      variable = m[2] !== undefined && m[3] !== m[1];
    }
    if (this.lookbehind && variable) this.fail('lookbehind must have a fixed length');
    if (this.peek() === '+') this.fail('possessive repeats are not supported');
    if (this.peek() === '?') {
      q += '?';
      this.pos++;
    }
    this.out += q;
    this.lastAtom = -1;
  }

  escape() {
    const c = this.src[this.pos++];
    if (c === undefined) this.fail('trailing backslash');
    if (CLASS_ESCAPES[c]) return this.emitAtom(CLASS_ESCAPES[c]);
    if (CHAR_ESCAPES[c]) return this.emitAtom(lit(CHAR_ESCAPES[c]));
    switch (c) {
      case 'b': return this.emitAssertion('(?:(?<=' + WORD + ')(?!' + WORD + ')|(?<!' + WORD + ')(?=' + WORD + '))');
      case 'B': return this.emitAssertion('(?:(?<=' + WORD + ')(?=' + WORD + ')|(?<!' + WORD + ')(?!' + WORD + '))');
      case '<': return this.emitAssertion('(?<!' + WORD + ')(?=' + WORD + ')');
      case '>': return this.emitAssertion('(?<=' + WORD + ')(?!' + WORD + ')');
      case 'A': return this.emitAssertion('(?<![\\s\\S])');
      case 'z': return this.emitAssertion('(?![\\s\\S])');
      case 'Z': return this.emitAssertion('(?=[\\r\\n]?(?![\\s\\S]))');
      case 'x': return this.emitAtom(lit(this.hexEscape()));
      case 'Q': return this.quoted();
      case 'p': case 'P': return this.emitAtom(this.property(c));
      default:
        if (/[1-9]/.test(c)) {
          if (Number(c) > this.groups) this.fail('invalid back reference');
          if (this.lookbehind) this.fail('back reference in lookbehind');
          return this.emitAtom('\\' + c);
        }
        if (/[0gGkKcNRX]/.test(c)) this.fail('unsupported escape \\' + c);
        return this.literal(c);
    }
  }

  hexEscape() {
    let hex;
    if (this.peek() === '{') {
      const end = this.src.indexOf('}', this.pos);
      if (end < 0) this.fail('bad \\x{');
      hex = this.src.slice(this.pos + 1, end).join('');
      this.pos = end + 1;
    } else {
      hex = this.src.slice(this.pos, this.pos + 2).join('');
      this.pos += 2;
    }
    if (!/^[0-9A-Fa-f]{1,6}$/.test(hex) || parseInt(hex, 16) > 0x10ffff) this.fail('bad hex escape');
    return String.fromCodePoint(parseInt(hex, 16));
  }

  property(c) {
    const m = /^\{([A-Za-z_=]+)\}/.exec(this.src.slice(this.pos).join(''));
    if (!m) this.fail('bad \\' + c);
    this.pos += m[0].length;
    const text = '\\' + c + m[0];
    try {
      new RegExp(text, 'v');
    } catch (e) {
      this.fail('unknown property ' + m[1]);
    }
    return text;
  }

  quoted() {
    const rest = this.src.slice(this.pos).join('');
    const end = rest.indexOf('\\E');
    const text = end < 0 ? rest : rest.slice(0, end);
    for (const ch of text) this.literal(ch);
    this.pos += [...text].length + (end < 0 ? 0 : 2);
  }

  tilde(inClass) {
    const c = this.peek();
    if (c !== undefined && TILDE[c] !== undefined) {
      this.pos++;
      return inClass ? lit(TILDE[c]) : this.emitAtom(lit(TILDE[c]));
    }
    if (c !== undefined && TILDE_CLASSES[c]) {
      this.pos++;
      return inClass ? TILDE_CLASSES[c] : this.emitAtom(TILDE_CLASSES[c]);
    }
    if (c !== undefined && TILDE_NEVER.has(c)) {
      this.pos++;
      return inClass ? '' : this.emitAtom(NEVER);
    }
    // Not a metacharacter: the tilde stands for itself.
    return inClass ? lit('~') : this.literal('~');
  }

  open() {
    const rest = this.src.slice(this.pos, this.pos + 40).join('');
    const frame = { flags: { ...this.flags }, lookbehind: false, start: this.out.length };
    if (rest[0] !== '?') {
      this.groups++;
      this.stack.push(frame);
      this.out += '(';
      return;
    }
    let m;
    if (rest.startsWith('?#')) {
      const end = this.src.indexOf(')', this.pos);
      if (end < 0) this.fail('unterminated comment');
      this.pos = end + 1;
      return;
    }
    if ((m = /^\?(:|=|!|<=|<!)/.exec(rest))) {
      this.pos += m[0].length;
      frame.lookbehind = m[1][0] === '<';
      frame.assertion = m[1] !== ':';
      if (frame.lookbehind) this.lookbehind++;
      this.stack.push(frame);
      this.out += '(' + m[0];
      return;
    }
    if ((m = /^\?([imsx]*)(?:-([imsx]*))?(\)|:)/.exec(rest)) && (m[1] || m[2] !== undefined)) {
      this.pos += m[0].length;
      const next = { ...this.flags };
      for (const f of m[1]) next[f] = true;
      for (const f of m[2] || '') next[f] = false;
      if (next.x) this.fail('(?x) is not supported');
      if (m[3] === ')') {
        this.flags = next;
        return;
      }
      this.stack.push(frame);
      this.flags = next;
      this.out += '(?:';
      return;
    }
    this.fail('unsupported group (' + rest.slice(0, 3));
  }

  close() {
    const frame = this.stack.pop();
    if (!frame) this.fail('unmatched )');
    if (frame.lookbehind) this.lookbehind--;
    this.flags = frame.flags;
    this.out += ')';
    // The group as a whole is what a following quantifier repeats; lookarounds are not repeatable.
    this.lastAtom = frame.assertion ? -1 : frame.start;
  }

  // A bracket expression; returns a v-mode class.
  bracket() {
    let negate = false;
    if (this.peek() === '^') {
      negate = true;
      this.pos++;
    }
    const items = [];
    let first = true;
    for (;;) {
      const c = this.src[this.pos++];
      if (c === undefined) this.fail('missing ]');
      if (c === ']' && !first) break;
      first = false;
      let item = null; // { ch } for a single character, or { cls } for a class
      if (c === '[' && /^[:=.]/.test(this.peek() || '')) {
        item = this.bracketSpecial();
      } else if (c === '\\') {
        const e = this.src[this.pos++];
        if (e === undefined) this.fail('trailing backslash');
        if (CLASS_ESCAPES[e]) item = { cls: CLASS_ESCAPES[e] };
        else if (CHAR_ESCAPES[e]) item = { ch: CHAR_ESCAPES[e] };
        else if (e === 'x') item = { ch: this.hexEscape() };
        else if (e === 'p' || e === 'P') item = { cls: this.property(e) };
        else item = { ch: e };
      } else if (c === '~') {
        const t = this.tilde(true);
        item = { cls: t };
      } else if (QUOTE_CLASSES[c]) {
        item = { cls: QUOTE_CLASSES[c].map(lit).join('') };
      } else {
        item = { ch: c };
      }
      // Range a-b between two single characters.
      if (item.ch !== undefined && this.peek() === '-' && this.peek(1) !== undefined && this.peek(1) !== ']') {
        this.pos++;
        let to = this.src[this.pos++];
        if (to === '\\') {
          const e = this.src[this.pos++];
          to = e === 'x' ? this.hexEscape() : (CHAR_ESCAPES[e] || e);
        }
        if (to.codePointAt(0) < item.ch.codePointAt(0)) this.fail('bad range');
        items.push(this.rangeItem(item.ch, to));
        continue;
      }
      if (item.ch !== undefined) {
        items.push(this.flags.i ? caseVariants(item.ch).map(lit).join('') : lit(item.ch));
      } else {
        items.push(item.cls);
      }
    }
    return '[' + (negate ? '^' : '') + items.join('') + ']';
  }

  rangeItem(from, to) {
    const range = lit(from) + '-' + lit(to);
    if (!this.flags.i) return range;
    const lo = from.toLowerCase() + '-' + to.toLowerCase();
    const up = from.toUpperCase() + '-' + to.toUpperCase();
    const extra = [lo, up].filter((r) => /^[a-zA-Z]-[a-zA-Z]$/.test(r) && r !== from + '-' + to);
    return range + extra.map((r) => lit(r[0]) + '-' + lit(r[2])).join('');
  }

  // [:name:], [=c=] or [.c.] inside a bracket expression.
  bracketSpecial() {
    const kind = this.src[this.pos];
    let end = this.pos + 1;
    while (end < this.src.length && !(this.src[end] === kind && this.src[end + 1] === ']')) end++;
    if (end >= this.src.length) this.fail('unterminated [' + kind);
    const name = this.src.slice(this.pos + 1, end).join('');
    this.pos = end + 2;
    if (kind === ':') {
      if (!POSIX[name]) this.fail('unknown class [:' + name + ':]');
      return { cls: POSIX[name] };
    }
    if ([...name].length !== 1) this.fail('unsupported collating element');
    if (kind === '=') return { cls: equivalents(name).map(lit).join('') };
    return { ch: name };
  }
}

// Translates an InDesign GREP expression; throws GrepError where InDesign would refuse it.
function translateGrep(source) {
  const t = new Translator(String(source));
  const body = t.translate();
  try {
    return new RegExp(body, 'gv');
  } catch (e) {
    throw new GrepError('Invalid GREP expression: ' + e.message);
  }
}

// An InDesign change-to string as fn(match array) -> replacement text: $0..$9, $$, ~ metacharacters
// and backslash escapes.
function translateReplacement(source) {
  const parts = [];
  const src = [...String(source)];
  let text = '';
  const flush = () => {
    if (text) parts.push(text);
    text = '';
  };
  for (let i = 0; i < src.length; i++) {
    const c = src[i];
    if (c === '$' && /[0-9]/.test(src[i + 1] || '')) {
      flush();
      parts.push(Number(src[++i]));
    } else if (c === '$' && src[i + 1] === '$') {
      text += '$';
      i++;
    } else if (c === '~' && src[i + 1] !== undefined && TILDE[src[i + 1]] !== undefined) {
      text += TILDE[src[++i]];
    } else if (c === '\\' && src[i + 1] !== undefined) {
      const e = src[++i];
      text += CHAR_ESCAPES[e] || e;
    } else {
      text += c;
    }
  }
  flush();
  return (match) => parts.map((p) => (typeof p === 'number' ? (match[p] === undefined ? '' : match[p]) : p)).join('');
}

module.exports = { translateGrep, translateReplacement };
