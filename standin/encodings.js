'use strict';
// Text encodings of ExtendScript's File object. The system encoding of a Chinese Windows, CP936
// (GBK), is the default, as it is for scripts run there.

let gbkTable = null;

// Unicode -> GBK bytes, built once from the decoder's table.
function gbkEncoder() {
  if (!gbkTable) {
    gbkTable = new Map();
    const dec = new TextDecoder('gbk');
    for (let lead = 0x81; lead <= 0xfe; lead++) {
      for (let trail = 0x40; trail <= 0xfe; trail++) {
        if (trail === 0x7f) continue;
        const ch = dec.decode(Uint8Array.of(lead, trail));
        if (ch.length === 1 && ch !== '\ufffd' && !gbkTable.has(ch)) gbkTable.set(ch, [lead, trail]);
      }
    }
  }
  return gbkTable;
}

const ALIASES = new Map([
  ['UTF-8', 'utf8'], ['UTF8', 'utf8'],
  ['UTF-16', 'utf16be'], ['UCS-2', 'utf16be'], ['UTF-16BE', 'utf16be'], ['UTF-16LE', 'utf16le'],
  ['BINARY', 'binary'], ['ISO-8859-1', 'binary'], ['LATIN1', 'binary'], ['ASCII', 'ascii'],
  ['CP936', 'gbk'], ['GBK', 'gbk'], ['GB2312', 'gbk'], ['X-GBK', 'gbk'],
]);

const DEFAULT_ENCODING = 'CP936';

function codecOf(name) {
  return ALIASES.get(String(name).toUpperCase()) || null;
}

function encode(text, name) {
  const codec = codecOf(name);
  switch (codec) {
    case 'utf8': return Buffer.from(text, 'utf8');
    case 'utf16le': return Buffer.from(text, 'utf16le');
    case 'utf16be': return Buffer.from(text, 'utf16le').swap16();
    case 'ascii': return Buffer.from([...text].map((c) => (c.charCodeAt(0) < 0x80 ? c.charCodeAt(0) : 0x3f)));
    case 'binary': return Buffer.from(text, 'latin1');
    case 'gbk': {
      const table = gbkEncoder();
      const bytes = [];
      for (const c of text) {
        if (c.charCodeAt(0) < 0x80) bytes.push(c.charCodeAt(0));
        else bytes.push(...(table.get(c) || [0x3f]));
      }
      return Buffer.from(bytes);
    }
    default: throw new Error('unknown encoding ' + name);
  }
}

function decode(buffer, name) {
  const codec = codecOf(name);
  switch (codec) {
    case 'utf8': return buffer.toString('utf8');
    case 'utf16le': return buffer.toString('utf16le');
    case 'utf16be': return Buffer.from(buffer).swap16().toString('utf16le');
    case 'ascii': case 'binary': return buffer.toString('latin1');
    case 'gbk': return new TextDecoder('gbk').decode(buffer);
    default: throw new Error('unknown encoding ' + name);
  }
}

// A byte-order mark decides the encoding of a file opened for reading.
function sniff(buffer) {
  if (buffer[0] === 0xef && buffer[1] === 0xbb && buffer[2] === 0xbf) return { encoding: 'UTF-8', skip: 3 };
  if (buffer[0] === 0xff && buffer[1] === 0xfe) return { encoding: 'UTF-16LE', skip: 2 };
  if (buffer[0] === 0xfe && buffer[1] === 0xff) return { encoding: 'UTF-16', skip: 2 };
  return null;
}

module.exports = { encode, decode, sniff, codecOf, DEFAULT_ENCODING };
