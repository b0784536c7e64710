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

test('script server on a document: queries see it, changes persist between requests, dump on exit', async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kestrix-server-'));
  const book = path.join(__dirname, '..', '..', 'standin', 'samples', 'book.json');
  const server = startServer(['--doc', book, '--dump', path.join(dir, 'out.json')]);
  try {
    const c = connect(await server.port);
    const styles = 'var restr="";if(app.documents.length>0){var md=app.documents.item(0);for(var i=1;i<md.allParagraphStyles.length;i++){restr+=md.allParagraphStyles[i].name+"|";}}restr;';
    assert.deepEqual(await c.call(styles), { kind: 'string', value: '[Basic Paragraph]|正文|章标题|节标题|小节标题|引文|' });
    assert.deepEqual(await c.call('app.documents.item(0).paragraphStyles.add({name: "kestrix_pstyle"}); 1', '提取词条'), { kind: 'other' });
    assert.deepEqual(await c.call(styles), { kind: 'string', value: '[Basic Paragraph]|正文|章标题|节标题|小节标题|引文|kestrix_pstyle|' });
    c.end();
  } finally {
    assert.deepEqual(await server.stop(), { code: 0, signal: null });
  }
  const dump = JSON.parse(fs.readFileSync(path.join(dir, 'out.json'), 'utf8'));
  assert.ok(dump.documents[0].paragraphStyles.includes('kestrix_pstyle'));
  assert.deepEqual(dump.undoNames, ['', '提取词条', '']);
  fs.rmSync(dir, { recursive: true, force: true });
});
