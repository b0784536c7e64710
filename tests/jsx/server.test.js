'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const net = require('net');
const { startServer, connect } = require('./stand_in_client');

test('script server: results, several requests per connection, engines shared across connections', async () => {
  const portFile = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'kestrix-port-')), 'port');
  const server = startServer(['--port-file', portFile]);
  try {
    const port = await server.port;
    assert.equal(fs.readFileSync(portFile, 'utf8').trim(), String(port));

    const a = connect(port);
    const cases = [
      ['"返回文本"', 'undo name', { kind: 'string', value: '返回文本' }],
      ['"cut\\u0000after"', '', { kind: 'string', value: 'cut\u0000after' }],
      ['""', '', { kind: 'string', value: '' }],
      ['1 + 2', '', { kind: 'other' }],
      ['throw new Error("x")', '', { kind: 'other' }],
      ['var x = ;', '', { kind: 'other' }],
    ];
    // Written back to back: the connection carries them in order.
    const results = await Promise.all(cases.map(([s, u]) => a.call(s, u)));
    assert.deepEqual(results, cases.map((c) => c[2]));

    await a.call('#targetengine "KestrixBook"\nvar kept = "book";');
    a.end();
    const b = connect(port);
    assert.deepEqual(await b.call('#targetengine "KestrixBook"\nkept'), { kind: 'string', value: 'book' });
    assert.deepEqual(await b.call('typeof kept'), { kind: 'string', value: 'undefined' });

    // Broken framing (odd byte length) closes only that connection.
    const bad = net.connect(port, '127.0.0.1');
    bad.on('error', () => {});
    await new Promise((resolve) => bad.on('connect', resolve));
    bad.write(Buffer.from([3, 0, 0, 0, 0x41, 0, 0]));
    await new Promise((resolve) => bad.on('close', resolve));
    assert.deepEqual(await b.call('"still here"'), { kind: 'string', value: 'still here' });
    b.end();
  } finally {
    const exit = await server.stop();
    assert.deepEqual(exit, { code: 0, signal: null });
  }
});
