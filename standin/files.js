'use strict';
// ExtendScript's File and Folder, confined to a sandbox folder on this machine. Scripts see Windows
// paths ("C:\\dir\\x.txt", "/c/dir/x.txt", relative to Folder.current, or "~/..."); every path maps to
// <sandbox>/<drive letter>/<segments>, with ".." stopping at the drive root, so no path leaves the
// sandbox. The file dialogs take their answers from the session's Dialogs.
// As in ExtendScript, a path given to File or Folder is read as a URI: "%" and two hex digits stand
// for the character they escape (a folder 折扣%41 is written 折扣%2541); `name`, `fullName`,
// `absoluteURI` and `path` are escaped, `fsName` and `displayName` are not, and `rename` takes the
// new name as it is written. As on Windows, a name's trailing dots and spaces are dropped on disk
// ("notes." is the file "notes").
const fs = require('fs');
const path = require('path');
const { currentRealm } = require('./es3');
const enc = require('./encodings');

const HOME = '/c/Users/kestrix';
const KNOWN_FOLDERS = {
  myDocuments: HOME + '/Documents',
  desktop: HOME + '/Desktop',
  temp: HOME + '/AppData/Local/Temp',
  userData: HOME + '/AppData/Roaming',
  appData: '/c/ProgramData',
};

// The user's Scripts Panel folder (app.scriptPreferences.scriptsFolder); start-up scripts live in
// "startup scripts" beside it.
const SCRIPTS_PANEL = '/c/Users/kestrix/AppData/Roaming/Adobe/InDesign/Version 18.0/zh_CN/Scripts/Scripts Panel';

const LINE_FEEDS = { Windows: '\r\n', Macintosh: '\r', Unix: '\n' };

// ---- virtual paths: { drive: 'c', segments: [...] }

// Every "%XX" run that spells UTF-8 as the characters it escapes (RFC 2396, as File.decode); an
// escape that spells no character stays as it is written.
function decodeEscapes(text) {
  return String(text).replace(/(?:%[0-9A-Fa-f]{2})+/g, (run) => {
    let out = '';
    for (let i = 0; i < run.length;) {
      const lead = parseInt(run.substr(i + 1, 2), 16);
      const size = lead < 0x80 ? 1 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
      try {
        out += decodeURIComponent(run.substr(i, size * 3));
        i += size * 3;
      } catch (e) {
        out += run.substr(i, 3);
        i += 3;
      }
    }
    return out;
  });
}

// File.encode: every character but letters, digits and / - _ . ! ~ * ' ( ) as %XX of its UTF-8.
function encodeName(text) {
  return String(text).split('/').map(encodeURIComponent).join('/');
}

// A script's path text (read as a URI) or, with `platform`, a path as Windows gives it (a dialog's
// answer, a fixture's file), where "%" is only a character.
function parseVirtual(text, current, platform = false) {
  let s = String(text).replace(/\\/g, '/');
  let drive = null;
  let segments;
  let m;
  if ((m = /^([A-Za-z]):(\/|$)/.exec(s))) {
    drive = m[1].toLowerCase();
    s = s.slice(m[0].length);
  } else if (s.startsWith('//')) {
    drive = 'unc';
    s = s.slice(2);
  } else if (s === '~' || s.startsWith('~/')) {
    const home = parseVirtual(HOME);
    drive = home.drive;
    s = home.segments.join('/') + '/' + s.slice(1);
  } else if ((m = /^\/([A-Za-z])(\/|$)/.exec(s))) {
    drive = m[1].toLowerCase();
    s = s.slice(m[0].length);
  } else if (s.startsWith('/')) {
    drive = current.drive;
  }
  if (drive === null) {
    drive = current.drive;
    segments = current.segments.slice();
  } else {
    segments = [];
  }
  for (const raw of s.split('/')) {
    const seg = platform ? raw : decodeEscapes(raw);
    if (seg === '' || seg === '.') continue;
    if (seg === '..') segments.pop();
    else if (seg.includes('\0')) throw new Error('bad path');
    else segments.push(seg);
  }
  return { drive, segments };
}

function uriOf(v) {
  return '/' + v.drive + (v.segments.length ? '/' + v.segments.map(encodeSegment).join('/') : '');
}

function encodeSegment(seg) {
  return encodeURI(seg).replace(/[#?]/g, (c) => '%' + c.charCodeAt(0).toString(16).toUpperCase());
}

function fsNameOf(v) {
  if (v.drive === 'unc') return '\\\\' + v.segments.join('\\');
  return v.drive.toUpperCase() + ':\\' + v.segments.join('\\');
}

class Sandbox {
  constructor(root, dialogs) {
    fs.mkdirSync(root, { recursive: true });
    this.root = fs.realpathSync(root);
    this.dialogs = dialogs;
    this.current = parseVirtual(KNOWN_FOLDERS.myDocuments);
    for (const p of [...Object.values(KNOWN_FOLDERS), SCRIPTS_PANEL]) fs.mkdirSync(this.real(parseVirtual(p)), { recursive: true });
  }

  // Real path of a virtual one, each name as Windows keeps it (without trailing dots and spaces).
  // An existing part of it must not lead outside the sandbox (links).
  real(v) {
    const p = path.join(this.root, v.drive, ...v.segments.map((seg) => seg.replace(/[. ]+$/, '') || seg));
    let probe = p;
    while (!fs.existsSync(probe)) probe = path.dirname(probe);
    const resolved = fs.realpathSync(probe);
    if (resolved !== this.root && !resolved.startsWith(this.root + path.sep)) throw new Error('path leaves the sandbox');
    return p;
  }

  // A script's path text (or, with `platform`, a Windows path) as a virtual path, relative to
  // Folder.current.
  parse(text, platform = false) {
    return parseVirtual(text, this.current, platform);
  }

  // Bytes of a file, or null when it does not exist or is not a file.
  read(v) {
    try {
      const p = this.real(v);
      return fs.statSync(p).isFile() ? fs.readFileSync(p) : null;
    } catch (e) {
      return null;
    }
  }

  // Writes a file, replacing one that is there; false when its folder does not exist.
  write(v, bytes) {
    try {
      fs.writeFileSync(this.real(v), bytes);
      return true;
    } catch (e) {
      return false;
    }
  }

  // The path a file dialog answers with, or null when it is cancelled.
  answer(dialog, prompt, filter) {
    const pick = this.dialogs.answer(dialog, prompt, filter);
    return pick === null ? null : parseVirtual(pick, this.current, true);
  }
}

// ---- the File and Folder classes of one session

const STATE = Symbol('file');

function makeFileClasses(box) {
  const realm = () => currentRealm();
  const stateOf = (obj) => obj[STATE];

  function entry(v) {
    try {
      return fs.statSync(box.real(v));
    } catch (e) {
      return null;
    }
  }

  function File(p) {
    if (!(this instanceof File)) return new File(p);
    this[STATE] = { v: parseVirtual(p === undefined ? 'untitled' : p, box.current), handle: null, error: '' };
  }

  function Folder(p) {
    if (!(this instanceof Folder)) return new Folder(p);
    this[STATE] = { v: parseVirtual(p === undefined ? '.' : p, box.current), error: '' };
  }

  const common = {
    name: (s) => (s.v.segments.length ? encodeSegment(s.v.segments[s.v.segments.length - 1]) : ''),
    displayName: (s) => (s.v.segments.length ? s.v.segments[s.v.segments.length - 1] : s.v.drive.toUpperCase() + ':'),
    fullName: (s) => uriOf(s.v),
    absoluteURI: (s) => uriOf(s.v),
    fsName: (s) => fsNameOf(s.v),
    path: (s) => uriOf({ drive: s.v.drive, segments: s.v.segments.slice(0, -1) }),
    parent: (s) => (s.v.segments.length ? new Folder(uriOf({ drive: s.v.drive, segments: s.v.segments.slice(0, -1) })) : null),
    exists: (s) => entry(s.v) !== null,
    created: (s) => { const e = entry(s.v); return e ? new (realm().global.Date)(e.birthtimeMs) : null; },
    modified: (s) => { const e = entry(s.v); return e ? new (realm().global.Date)(e.mtimeMs) : null; },
    error: (s) => s.error,
  };
  for (const cls of [File, Folder]) {
    for (const [key, get] of Object.entries(common)) {
      Object.defineProperty(cls.prototype, key, { configurable: true, get() { return get(stateOf(this)); } });
    }
    Object.defineProperty(cls.prototype, 'toString', {
      configurable: true,
      writable: true,
      value: function toString() { return uriOf(stateOf(this).v); },
    });
    Object.defineProperty(cls.prototype, 'changePath', {
      configurable: true,
      writable: true,
      value: function changePath(p) {
        const s = stateOf(this);
        s.v = parseVirtual(p, { drive: s.v.drive, segments: s.v.segments.slice(0, cls === File ? -1 : undefined) });
        return true;
      },
    });
    cls.encode = encodeName;
    cls.decode = decodeEscapes;
    cls.fs = 'Windows';
  }

  // ---- File

  const fileProps = {
    encoding: {
      get() { const h = stateOf(this); return h.encoding || enc.DEFAULT_ENCODING; },
      set(v) { if (enc.codecOf(v)) stateOf(this).encoding = String(v).toUpperCase(); },
    },
    lineFeed: {
      get() { return stateOf(this).lineFeed || 'Windows'; },
      set(v) { if (LINE_FEEDS[v]) stateOf(this).lineFeed = String(v); },
    },
    length: {
      get() { const e = entry(stateOf(this).v); return e && e.isFile() ? e.size : 0; },
    },
    eof: {
      get() { const h = stateOf(this).handle; return !h || h.pos >= h.text.length; },
    },
    hidden: { get() { return false; } },
    readonly: { get() { return false; } },
  };
  for (const [k, d] of Object.entries(fileProps)) Object.defineProperty(File.prototype, k, { configurable: true, ...d });

  function flush(s) {
    const h = s.handle;
    const lf = LINE_FEEDS[s.lineFeed || 'Windows'];
    fs.writeFileSync(box.real(s.v), enc.encode(h.text.replace(/\n/g, lf), s.encoding || enc.DEFAULT_ENCODING));
  }

  const fileMethods = {
    open(mode) {
      const s = stateOf(this);
      const m = String(mode || 'r').toLowerCase();
      let real;
      try {
        real = box.real(s.v);
      } catch (e) {
        s.error = e.message;
        return false;
      }
      const exists = fs.existsSync(real) && fs.statSync(real).isFile();
      if ((m === 'r' && !exists) || !/^[rwae]$/.test(m)) {
        s.error = 'File or folder does not exist';
        return false;
      }
      if (!fs.existsSync(path.dirname(real))) {
        s.error = 'File or folder does not exist';
        return false;
      }
      let text = '';
      if (exists && m !== 'w') {
        let bytes = fs.readFileSync(real);
        const bom = enc.sniff(bytes);
        if (bom) {
          s.encoding = bom.encoding;
          bytes = bytes.subarray(bom.skip);
        }
        text = enc.decode(bytes, s.encoding || enc.DEFAULT_ENCODING).replace(/\r\n?/g, '\n');
      }
      s.handle = { mode: m, text, pos: m === 'a' ? text.length : 0 };
      if (m === 'w' || !exists) flush(s);
      return true;
    },
    close() {
      const s = stateOf(this);
      if (!s.handle) return false;
      s.handle = null;
      return true;
    },
    read(chars) {
      const h = stateOf(this).handle;
      if (!h) return '';
      const n = chars === undefined ? h.text.length : Number(chars);
      const out = h.text.slice(h.pos, h.pos + n);
      h.pos += out.length;
      return out;
    },
    readln() {
      const h = stateOf(this).handle;
      if (!h) return '';
      const nl = h.text.indexOf('\n', h.pos);
      const end = nl < 0 ? h.text.length : nl;
      const out = h.text.slice(h.pos, end);
      h.pos = nl < 0 ? end : nl + 1;
      return out;
    },
    readch() {
      return fileMethods.read.call(this, 1);
    },
    write(...parts) {
      const s = stateOf(this);
      const h = s.handle;
      if (!h || h.mode === 'r') return false;
      const text = parts.map(String).join('');
      h.text = h.text.slice(0, h.pos) + text + h.text.slice(h.pos + text.length);
      h.pos += text.length;
      flush(s);
      return true;
    },
    writeln(...parts) {
      return fileMethods.write.call(this, ...parts, '\n');
    },
    seek(pos, mode) {
      const h = stateOf(this).handle;
      if (!h) return false;
      const base = mode === 1 ? h.pos : (mode === 2 ? h.text.length : 0);
      h.pos = Math.max(0, Math.min(h.text.length, base + Number(pos)));
      return true;
    },
    tell() {
      const h = stateOf(this).handle;
      return h ? h.pos : 0;
    },
    remove() {
      const s = stateOf(this);
      try {
        fs.unlinkSync(box.real(s.v));
        return true;
      } catch (e) {
        s.error = e.message;
        return false;
      }
    },
    rename(newName) {
      const s = stateOf(this);
      const target = { drive: s.v.drive, segments: s.v.segments.slice(0, -1).concat([String(newName)]) };
      try {
        if (fs.existsSync(box.real(target))) throw new Error('File or folder already exists');
        fs.renameSync(box.real(s.v), box.real(target));
        s.v = target;
        return true;
      } catch (e) {
        s.error = e.message;
        return false;
      }
    },
    copy(target) {
      const s = stateOf(this);
      const to = target instanceof File ? stateOf(target).v : parseVirtual(target, box.current);
      try {
        fs.copyFileSync(box.real(s.v), box.real(to));
        return true;
      } catch (e) {
        s.error = e.message;
        return false;
      }
    },
    execute() {
      return false;
    },
    resolve() {
      return null;
    },
    saveDlg(prompt, filter) {
      const v = box.answer('saveDialog', prompt, filter);
      return v ? new File(uriOf(v)) : null;
    },
    openDlg(prompt, filter) {
      const v = box.answer('openDialog', prompt, filter);
      return v ? new File(uriOf(v)) : null;
    },
  };
  for (const [k, fn] of Object.entries(fileMethods)) {
    Object.defineProperty(File.prototype, k, { configurable: true, writable: true, value: fn });
  }
  File.saveDialog = function saveDialog(prompt, filter) {
    const v = box.answer('saveDialog', prompt, filter);
    return v ? new File(uriOf(v)) : null;
  };
  File.openDialog = function openDialog(prompt, filter) {
    const v = box.answer('openDialog', prompt, filter);
    return v ? new File(uriOf(v)) : null;
  };

  // ---- Folder

  const folderMethods = {
    create() {
      const s = stateOf(this);
      try {
        fs.mkdirSync(box.real(s.v), { recursive: true });
        return true;
      } catch (e) {
        s.error = e.message;
        return false;
      }
    },
    remove() {
      const s = stateOf(this);
      try {
        fs.rmdirSync(box.real(s.v));
        return true;
      } catch (e) {
        s.error = e.message;
        return false;
      }
    },
    rename(newName) {
      return fileMethods.rename.call(this, newName);
    },
    // Entries in name order; a mask ("*.txt", "*.jsx;*.js") or a function picks them.
    getFiles(mask) {
      const s = stateOf(this);
      let names;
      try {
        names = fs.readdirSync(box.real(s.v)).sort();
      } catch (e) {
        return null;
      }
      const out = [];
      for (const n of names) {
        const childPath = uriOf({ drive: s.v.drive, segments: s.v.segments.concat([n]) });
        const isDir = fs.statSync(path.join(box.real(s.v), n)).isDirectory();
        const obj = isDir ? new Folder(childPath) : new File(childPath);
        if (typeof mask === 'function') {
          if (mask(obj)) out.push(obj);
        } else if (mask === undefined || maskMatches(String(mask), n)) {
          out.push(obj);
        }
      }
      return realm().array(out);
    },
    execute() {
      return false;
    },
    resolve() {
      return null;
    },
    selectDlg(prompt) {
      const v = box.answer('selectDialog', prompt);
      return v ? new Folder(uriOf(v)) : null;
    },
  };
  for (const [k, fn] of Object.entries(folderMethods)) {
    Object.defineProperty(Folder.prototype, k, { configurable: true, writable: true, value: fn });
  }
  Folder.selectDialog = function selectDialog(prompt) {
    const v = box.answer('selectDialog', prompt);
    return v ? new Folder(uriOf(v)) : null;
  };
  Object.defineProperty(Folder, 'current', {
    get: () => new Folder(uriOf(box.current)),
    set: (f) => { box.current = f instanceof Folder ? stateOf(f).v : parseVirtual(f, box.current); },
  });
  for (const [k, p] of Object.entries(KNOWN_FOLDERS)) {
    Object.defineProperty(Folder, k, { get: () => new Folder(p) });
  }
  // The virtual path of a File or Folder object, or of a path text; null for anything else.
  const pathOf = (x) => {
    if (x instanceof File || x instanceof Folder) return stateOf(x).v;
    return typeof x === 'string' ? parseVirtual(x, box.current) : null;
  };
  // A Windows path given from outside a script (a fixture's file): "%" in it is a character.
  const platformPathOf = (text) => parseVirtual(text, box.current, true);
  return { File, Folder, pathOf, platformPathOf, fileAt: (v) => new File(uriOf(v)), folderAt: (v) => new Folder(uriOf(v)) };
}

function maskMatches(mask, name) {
  return mask.split(/[;,]/).some((m) => {
    const re = new RegExp('^' + m.trim().replace(/[.+^${}()|[\]\\]/g, '\\$&').replace(/\*/g, '.*').replace(/\?/g, '.') + '$', 'i');
    return re.test(name);
  });
}

module.exports = { Sandbox, makeFileClasses, fsNameOf, SCRIPTS_PANEL };
