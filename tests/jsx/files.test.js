'use strict';
// File and Folder inside the sandbox folder.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { open, value } = require('./helpers');

function withState(fn, answers) {
  const parent = fs.mkdtempSync(path.join(os.tmpdir(), 'kestrix-files-'));
  const state = path.join(parent, 'state');
  const s = open(undefined, { state, answers });
  try {
    fn(s, state, parent);
  } finally {
    s.close();
    fs.rmSync(parent, { recursive: true, force: true });
  }
}

test('no path leaves the sandbox folder', () => {
  withState((s, state, parent) => {
    fs.writeFileSync(path.join(parent, 'secret.txt'), 'outside');
    fs.symlinkSync(parent, path.join(state, 'c', 'link'));
    const attempts = ['../secret.txt', '/c/../../secret.txt', 'C:\\..\\..\\..\\secret.txt', '~/../../../../../secret.txt',
      '/c/%2e%2e/%2e%2e/secret.txt', '/c/link/secret.txt', '\\\\server\\share\\..\\..\\..\\secret.txt'];
    for (const p of attempts) {
      assert.equal(value(s, 'var f = new File(' + JSON.stringify(p) + '); f.open("r") ? "read " + f.read() : "refused"'), 'refused', p);
    }
    for (const p of attempts) value(s, 'var f = new File(' + JSON.stringify(p) + '); f.open("w"); f.write("x"); f.close(); "done"');
    assert.equal(fs.readFileSync(path.join(parent, 'secret.txt'), 'utf8'), 'outside');
    assert.deepEqual(fs.readdirSync(parent).sort(), ['secret.txt', 'state']);
    // ".." stops at the drive root, inside the sandbox.
    assert.equal(value(s, 'new File("C:\\\\..\\\\..\\\\x.txt").fsName'), 'C:\\x.txt');
  });
});

test('paths, reading and writing, encodings and line feeds', () => {
  withState((s, state) => {
    assert.equal(value(s, 'var f = File("C:\\\\书稿\\\\目录 1.txt"); [f.fsName, f.fullName, f.name, f.displayName, f.path].join("|")'),
      'C:\\书稿\\目录 1.txt|/c/%E4%B9%A6%E7%A8%BF/%E7%9B%AE%E5%BD%95%201.txt|%E7%9B%AE%E5%BD%95%201.txt|目录 1.txt|/c/%E4%B9%A6%E7%A8%BF');
    assert.equal(value(s, 'new Folder("C:\\\\书稿").create() + "," + Folder.current.fsName'), 'true,C:\\Users\\kestrix\\Documents');
    // Default: the system encoding (CP936) and Windows line feeds.
    value(s, 'var f = new File("/c/书稿/a.txt"); f.open("w"); f.writeln("目录\\n第一章"); f.close(); "ok"');
    const bytes = fs.readFileSync(path.join(state, 'c', '书稿', 'a.txt'));
    assert.equal(new TextDecoder('gbk').decode(bytes), '目录\r\n第一章\r\n');
    value(s, 'var f = new File("/c/书稿/b.txt"); f.encoding = "UTF-8"; f.lineFeed = "Unix"; f.open("w"); f.write("甲\\n乙"); f.close(); "ok"');
    assert.equal(fs.readFileSync(path.join(state, 'c', '书稿', 'b.txt'), 'utf8'), '甲\n乙');
    // Reading turns line feeds into \n; a BOM decides the encoding.
    fs.writeFileSync(path.join(state, 'c', '书稿', 'bom.txt'), Buffer.concat([Buffer.from([0xef, 0xbb, 0xbf]), Buffer.from('一\r\n二', 'utf8')]));
    assert.equal(value(s, 'var f = new File("/c/书稿/bom.txt"); f.open("r"); var a = f.readln(); var b = f.read(); f.close(); a + "|" + b + "|" + f.encoding'),
      '一|二|UTF-8');
    assert.equal(value(s, 'var list = new Folder("/c/书稿").getFiles("*.txt"); var out = []; for (var i = 0; i < list.length; i++) out.push(list[i].displayName); out.join(",")'),
      'a.txt,b.txt,bom.txt');
    assert.equal(value(s, 'var f = new File("/c/书稿/a.txt"); f.rename("c.txt") + "," + f.displayName + "," + new File("/c/书稿/a.txt").exists'), 'true,c.txt,false');
    assert.equal(value(s, 'new File("/c/none/x.txt").open("w") + "," + new File("/c/书稿/missing.txt").open("r")'), 'false,false');
  });
});

test('dialogs (file dialogs, alert, confirm, prompt) take the configured answers in order, the last repeating, "" cancelling', () => {
  withState((s) => {
    const script = 'var f = File.saveDialog("Save a TXT file", "*.txt"); f ? f.fsName : "cancelled"';
    assert.equal(value(s, script), 'C:\\out\\toc.txt');
    assert.equal(value(s, script), 'cancelled');
    assert.equal(value(s, script), 'cancelled');
    assert.equal(value(s, 'var f = new File("x").openDlg("Pick"); f ? f.fsName : "none"'), 'none');
    assert.equal(value(s, 'Folder.selectDialog("Folder").fsName'), 'D:\\books');
    assert.equal(value(s, 'alert("完成"); [confirm("继续？"), confirm("再来？"), String(prompt("名称"))].join("|")'), 'true|false|null');
    assert.deepEqual(s.dialogs.log.map((d) => [d.dialog, d.prompt, d.filter]).slice(0, 2),
      [['saveDialog', 'Save a TXT file', '*.txt'], ['saveDialog', 'Save a TXT file', '*.txt']]);
    assert.deepEqual(s.dialogs.log.filter((d) => d.dialog === 'alert').map((d) => d.prompt), ['完成']);
  }, [{ dialog: 'saveDialog', value: 'C:\\out\\toc.txt' }, { dialog: 'saveDialog', value: '' }, { dialog: 'selectDialog', value: 'D:\\books' },
    { dialog: 'confirm', value: 'true' }, { dialog: 'confirm', value: 'false' }]);
});
