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

// Names as typesetters give them: Chinese, spaces, "%" before two hex digits, "#", "&", an
// apostrophe, a trailing dot (which Windows drops: "notes." is the file notes).
const NAMES = ['文本.txt', 'a b.txt', '折扣%41.txt', '第#1号.txt', 'R&D.txt', "O'Brien.txt", 'notes.'];

test('a path is read as a URI; names come back escaped, File.decode and displayName give them as they are', () => {
  withState((s, state) => {
    const dir = path.join(state, 'c', '稿 %41');
    fs.mkdirSync(dir, { recursive: true });
    for (const name of NAMES) fs.writeFileSync(path.join(dir, name.replace(/\.$/, '')), name);
    const folder = 'C:\\\\稿 %2541\\\\';
    for (const name of NAMES) {
      const escaped = JSON.stringify(name.replace(/%/g, '%25'));
      const [exists, decoded, display, fsName, byEncode, text] = value(s, `var f = new File("${folder}" + ${escaped});` +
        'var g = new File(f.parent.fullName + "/" + File.encode(File.decode(f.name))); f.encoding = "UTF-8"; f.open("r");' +
        'var t = f.read(); f.close();' +
        '[f.exists, File.decode(f.name), f.displayName, f.fsName, g.fsName == f.fsName && g.exists, t].join("|")').split('|');
      assert.deepEqual([exists, decoded, display, fsName, byEncode, text],
        ['true', name, name, 'C:\\稿 %41\\' + name, 'true', name], name);
    }
    // Unescaped, "%41" is an "A"; decodeURI leaves "#" (and the other URI delimiters) escaped.
    assert.equal(value(s, 'new File("C:\\\\稿 %41\\\\a.txt").fsName'), 'C:\\稿 A\\a.txt');
    assert.equal(value(s, 'var n = new File("C:/x/第#1号.txt").name; [n, decodeURI(n), File.decode(n)].join("|")'),
      '%E7%AC%AC%231%E5%8F%B7.txt|第%231号.txt|第#1号.txt');
    assert.equal(value(s, '[File.encode("a b#c&d\'e/折%"), File.decode("%E6%96%87%zz%41%E6%96"), Folder.decode("%25")].join("|")'),
      "a%20b%23c%26d'e/%E6%8A%98%25|文%zzA%E6%96|%");
    // The folder's files, each name escaped as `name` is.
    assert.equal(value(s, `var l = new Folder("${folder}").getFiles(), o = []; for (var i = 0; i < l.length; i++) o.push(File.decode(l[i].name)); o.join("|")`),
      fs.readdirSync(dir).sort().join('|'));
    // rename takes the name as it is written; a trailing dot goes as Windows drops it.
    assert.equal(value(s, `var f = new File("${folder}" + "R&D.txt"); f.rename("a%20b%41.txt") + "|" + f.displayName`), 'true|a%20b%41.txt');
    assert.equal(value(s, `var f = new File("${folder}" + "O'Brien.txt"); f.rename("kept.") + "|" + new File("${folder}kept").exists`), 'true|true');
    assert.deepEqual(fs.readdirSync(dir).filter((n) => !NAMES.includes(n)).sort(), ['a%20b%41.txt', 'kept', 'notes']);
  });
});

test('a file dialog answers with the path itself: a "%" in it is no escape', () => {
  withState((s, state) => {
    fs.mkdirSync(path.join(state, 'c', '折扣%41'), { recursive: true });
    assert.equal(value(s, 'var f = File.saveDialog("Save"); f.open("w"); f.write("x"); f.close(); f.fsName + "|" + File.decode(f.name)'),
      'C:\\折扣%41\\文本%41.txt|文本%41.txt');
    assert.deepEqual(fs.readdirSync(path.join(state, 'c', '折扣%41')), ['文本%41.txt']);
  }, [{ dialog: 'saveDialog', value: 'C:\\折扣%41\\文本%41.txt' }]);
});
