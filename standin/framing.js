'use strict';
// Wire format between the COM stand-in and the script server. All integers are unsigned 32-bit
// little-endian, texts UTF-16LE.
//   request:  len1, script (len1 bytes), len2, undo name (len2 bytes)
//   response: kind (1 byte: 1 string, 0 not text), len, text (len bytes; 0 when kind is 0)

const MAX_TEXT_BYTES = 256 * 1024 * 1024;

class FramingError extends Error {}

// Incremental request decoder: feed() chunks, get back the complete requests they finish.
class RequestDecoder {
  constructor() {
    this.buffer = Buffer.alloc(0);
  }

  feed(chunk) {
    this.buffer = this.buffer.length ? Buffer.concat([this.buffer, chunk]) : chunk;
    const requests = [];
    for (;;) {
      const script = readText(this.buffer, 0);
      if (!script) break;
      const undoName = readText(this.buffer, script.end);
      if (!undoName) break;
      requests.push({ script: script.text, undoName: undoName.text });
      this.buffer = this.buffer.subarray(undoName.end);
    }
    return requests;
  }
}

function readText(buffer, offset) {
  if (buffer.length < offset + 4) return null;
  const len = buffer.readUInt32LE(offset);
  if (len % 2 !== 0 || len > MAX_TEXT_BYTES) throw new FramingError('bad text length ' + len);
  const end = offset + 4 + len;
  if (buffer.length < end) return null;
  return { text: buffer.toString('utf16le', offset + 4, end), end };
}

function encodeText(text) {
  const body = Buffer.from(text, 'utf16le');
  const len = Buffer.alloc(4);
  len.writeUInt32LE(body.length);
  return Buffer.concat([len, body]);
}

function encodeRequest(script, undoName) {
  return Buffer.concat([encodeText(script), encodeText(undoName)]);
}

function encodeResponse(result) {
  if (result.kind !== 'string') return Buffer.from([0, 0, 0, 0, 0]);
  return Buffer.concat([Buffer.from([1]), encodeText(result.value)]);
}

// Decodes one response from the start of buffer, or null when it is not complete yet.
function decodeResponse(buffer) {
  if (buffer.length < 5) return null;
  const text = readText(buffer, 1);
  if (!text) return null;
  const kind = buffer[0] === 1 ? 'string' : 'other';
  return { result: kind === 'string' ? { kind, value: text.text } : { kind }, end: text.end };
}

module.exports = { RequestDecoder, FramingError, encodeRequest, encodeResponse, decodeResponse };
