'use strict';
// Simple, deterministic composition: each frame column holds a fixed number of lines, and a line
// holds characters as wide as their point size (an em each, as CJK glyphs are), or a fixed number
// of characters when the fixture gives the frame a fixed grid. A paragraph return or forced line
// break ends a line (taking no room of its own); a table takes one line per row and moves whole to
// the next column when it does not fit; a footnote takes lines at the foot of the column of its
// reference. Text that fits no frame is overset. A full line does not end inside no-break text
// (noBreak): the line ends before that text, unless it fills the whole line.
const { TABLE_ANCHOR, FOOTNOTE_MARK } = require('./flow');
const { effective } = require('./attributes');

const BREAKS = new Set(['\r', '\n']);

// How a line of a column with geometry g is filled: `room` along the line and the `width` of
// character k of a flow, in the same measure (grid cells for a fixed grid, else points).
function measure(g) {
  if (g.charsPerLine !== null) {
    return { fixed: true, room: g.charsPerLine, width: (flow, k) => (BREAKS.has(flow.text[k]) ? 0 : 1) };
  }
  const sizes = new Map();  // point size by attribute record, for this composition
  return {
    fixed: false,
    room: g.along,
    width(flow, k) {
      if (BREAKS.has(flow.text[k])) return 0;
      const record = flow.attrs[k];
      let size = sizes.get(record);
      if (size === undefined) {
        size = effective(record, 'pointSize');
        sizes.set(record, size);
      }
      return size;
    },
  };
}

// Where the line that starts at pos ends (its return included); pos when its first character
// does not fit at all.
function lineEnd(flow, pos, m) {
  const text = flow.text;
  let i = pos;
  let used = 0;
  while (i < text.length) {
    const c = text[i];
    if (c === TABLE_ANCHOR && i > pos) return i;
    if (BREAKS.has(c)) return i + 1;
    const w = m.width(flow, i);
    if (used + w > m.room + 1e-9) break;
    used += w;
    i++;
  }
  const noBreak = (k) => effective(flow.attrs[k], 'noBreak');
  if (i > pos && i < text.length && noBreak(i) && noBreak(i - 1)) {
    let start = i - 1;
    while (start > pos && noBreak(start - 1)) start--;
    if (start > pos) return start;
  }
  return i;
}

// The lines a footnote's text takes in a column (a fixed grid counts its returns as characters).
function noteLines(flow, m) {
  if (m.fixed) return Math.max(1, Math.ceil(flow.length / Math.max(1, m.room)));
  let width = 0;
  for (let k = 0; k < flow.length; k++) width += m.width(flow, k);
  return Math.max(1, Math.ceil(width / Math.max(1e-9, m.room) - 1e-9));
}

function footnoteLines(story, text, start, end, m) {
  let lines = 0;
  if (story.footnotes.length === 0) return 0;  // no search through the rest of a long story
  for (let i = text.indexOf(FOOTNOTE_MARK, start); i >= 0 && i < end; i = text.indexOf(FOOTNOTE_MARK, i + 1)) {
    const note = story.footnotes[story.flow.countBefore(FOOTNOTE_MARK, i)];
    lines += note ? noteLines(note.flow, m) : 1;
  }
  return lines;
}

function compose(story) {
  const text = story.flow.text;
  const frames = new Map();
  let pos = 0;
  for (const frame of story.frames) {
    const g = frame.columnGeometry();
    const columns = [];
    const frameStart = pos;
    for (let ci = 0; ci < g.columns.length; ci++) {
      const col = { index: ci, start: pos, lines: [], ...g.columns[ci] };
      let used = 0;
      const m = measure(g);
      while (pos < text.length && m.room > 0) {
        if (text[pos] === TABLE_ANCHOR) {
          const table = story.tables[story.flow.countBefore(TABLE_ANCHOR, pos)];
          const rows = table ? Math.max(1, table.rows.length) : 1;
          if (used + rows > g.lines) break;
          const end = pos + 1 < text.length && (text[pos + 1] === '\r' || text[pos + 1] === '\n') ? pos + 2 : pos + 1;
          col.lines.push([pos, end]);
          used += rows;
          pos = end;
          continue;
        }
        const end = lineEnd(story.flow, pos, m);
        if (end === pos) break;  // a character wider than the column: the rest is overset
        const notes = footnoteLines(story, text, pos, end, m);
        if (used + 1 + notes > g.lines) break;
        col.lines.push([pos, end]);
        used += 1 + notes;
        pos = end;
      }
      col.end = pos;
      columns.push(col);
    }
    frames.set(frame, { start: frameStart, end: pos, columns, lineHeight: g.lineHeight });
  }
  return { frames, overset: pos < text.length ? pos : -1, length: text.length };
}

function layoutOf(story) {
  const version = story.doc.version;
  if (!story.layoutCache || story.layoutCache.version !== version) {
    story.layoutCache = { version, ...compose(story) };
  }
  return story.layoutCache;
}

// The frame and column that hold story index i (the end of the text counts as held by the frame
// where the text ends); null when i is overset.
function placeOf(story, i) {
  const lay = layoutOf(story);
  if (lay.overset >= 0 && i >= lay.overset) return null;
  for (const [frame, f] of lay.frames) {
    for (const col of f.columns) {
      if ((i >= col.start && i < col.end) || (i === col.end && i === lay.length)) {
        const lineIndex = col.lines.findIndex(([s, e]) => i >= s && (i < e || e === lay.length));
        return { frame, column: col, lineIndex: Math.max(0, lineIndex), lineHeight: f.lineHeight };
      }
    }
  }
  return null;
}

// Frames holding any of [start, end) of the story text, in thread order. Frames take the text in
// thread order, so their ends only grow: the first frame that can hold `start` is found by halving.
function framesOf(story, start, end) {
  if (end <= start) {
    const p = placeOf(story, start);
    return p ? [p.frame] : [];
  }
  const lay = layoutOf(story);
  if (!lay.threadOrder) lay.threadOrder = [...lay.frames];
  const list = lay.threadOrder;
  let lo = 0;
  let hi = list.length;
  while (lo < hi) {
    const mid = (lo + hi) >> 1;
    if (list[mid][1].end > start) hi = mid;
    else lo = mid + 1;
  }
  const out = [];
  for (let i = lo; i < list.length && list[i][1].start < end; i++) {
    if (list[i][1].end > start) out.push(list[i][0]);
  }
  return out;
}

function columnsOf(story, start, end) {
  const out = [];
  for (const [frame, f] of layoutOf(story).frames) {
    for (const col of f.columns) {
      const hit = end <= start ? start >= col.start && start < Math.max(col.end, col.start + 1) : col.start < end && col.end > start;
      if (hit && (col.end > col.start || end <= start)) out.push({ frame, column: col });
    }
  }
  return out;
}

function frameRange(frame) {
  return layoutOf(frame.story).frames.get(frame);
}

function overflows(frame) {
  const lay = layoutOf(frame.story);
  const frames = frame.story.frames;
  return frames[frames.length - 1] === frame && lay.overset >= 0;
}

// How far along its line the text [from, to) of a flow reaches, in points; `span` is the length
// a fixed grid's charsPerLine cells fill.
function advance(flow, g, from, to, span) {
  const m = measure(g);
  let units = 0;
  for (let k = from; k < to; k++) units += m.width(flow, k);
  return g.charsPerLine === null ? units : units * (g.charsPerLine ? span / g.charsPerLine : 0);
}

module.exports = { layoutOf, placeOf, framesOf, columnsOf, frameRange, overflows, advance };
