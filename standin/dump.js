'use strict';
// What a document looks like after a run: a JSON dump of pages, frames, stories (paragraphs with
// their attribute runs, tables, footnotes), styles and swatches, and a readable view of each
// page's frames and text.
const E = require('./model/enums');
const layout = require('./model/layout');
const { effective } = require('./model/attributes');
const { TABLE_ANCHOR, FOOTNOTE_MARK, ANCHOR } = require('./model/flow');
const { PageItem } = require('./model/page_items');
const { changedEffects } = require('./model/transparency');
const { changedWatermark } = require('./model/watermark');
const { layersOf, layerOf } = require('./model/layers');
const { graphicBounds } = require('./model/graphics');

function enumName(table, value) {
  const hit = Object.entries(table).find(([, v]) => v === value);
  return hit ? hit[0] : value;
}

function stylePath(style) {
  const parts = [style.name];
  for (let g = style.group; g && g.parent; g = g.parent) parts.unshift(g.name);
  return parts.join('/');
}

const SHOWN = ['pointSize', 'appliedFont', 'fontStyle', 'fillColor'];

function runAttributes(record) {
  const out = { characterStyle: stylePath(record.cs) };
  for (const k of SHOWN) {
    const v = effective(record, k);
    out[k] = k === 'fillColor' ? v.name : v;
  }
  if (effective(record, 'noBreak')) out.noBreak = true;
  const conditions = effective(record, 'appliedConditions');
  if (conditions.length) out.conditions = conditions.map((c) => c.name);
  return out;
}

// The keyboard shortcuts of styles ("paragraph: group/name" -> shortcut), when any style has one.
function dumpShortcuts(doc) {
  const out = {};
  for (const root of [doc.paragraphRoot, doc.characterRoot]) {
    for (const s of root.allStyles()) if (s.shortcut) out[s.kind + ': ' + stylePath(s)] = s.shortcut;
  }
  return Object.keys(out).length ? { shortcuts: out } : {};
}

// The document's conditions, when it has any.
function dumpConditions(doc) {
  if (!doc.conditions.length) return {};
  return {
    conditions: doc.conditions.map((c) => ({
      name: c.name,
      visible: c.visible,
      indicatorMethod: enumName(E.ConditionIndicatorMethod, c.indicatorMethod),
      indicatorColor: Array.isArray(c.indicatorColor) ? c.indicatorColor : enumName(E.UIColors, c.indicatorColor),
    })),
    conditionIndicators: enumName(E.ConditionIndicatorMode, doc.conditionIndicators),
  };
}

function paragraphsOf(flow) {
  return flow.paragraphRanges().map(([s, e]) => {
    const runs = [];
    for (let i = s; i < e;) {
      let j = i + 1;
      while (j < e && flow.attrs[j] === flow.attrs[i]) j++;
      runs.push({ text: flow.text.slice(i, j), ...runAttributes(flow.attrs[i]) });
      i = j;
    }
    const rec = flow.attrs[s] || flow.defaultRecord;
    return {
      style: stylePath(rec.ps),
      justification: enumName(E.Justification, effective(rec, 'justification')),
      text: flow.text.slice(s, e),
      runs,
    };
  });
}

function dumpStory(story, doc) {
  const lay = layout.layoutOf(story);
  return {
    index: doc.stories.indexOf(story),
    id: story.id,
    frames: story.frames.map((f) => f.id),
    overset: lay.overset,
    text: story.flow.text,
    paragraphs: paragraphsOf(story.flow),
    tables: story.tables.map((t) => ({ at: t.anchorIndex(), rows: t.rows.map((r) => r.map((c) => c.flow.text)) })),
    footnotes: story.footnotes.map((n) => ({ at: n.anchorIndex(), text: n.flow.text })),
    anchored: story.anchored.map((a) => ({ at: a.anchorIndex(), frame: dumpFrame(a, doc) })),
    ...(story.labels.size ? { labels: Object.fromEntries(story.labels) } : {}),
  };
}

function dumpFrame(f, doc) {
  const r = layout.frameRange(f);
  return {
    id: f.id,
    name: f.name,
    story: doc.stories.indexOf(f.story),
    bounds: f.bounds,
    columns: f.columnCount,
    gutter: f.columnGutter,
    inset: f.inset,
    range: [r.start, r.end],
    overflows: layout.overflows(f),
    columnTexts: r.columns.map((c) => f.story.flow.text.slice(c.start, c.end)),
    ...itemState(f),
    verticalJustification: enumName(E.VerticalJustification, f.verticalJustification),
    fill: f.look.fillColor.name,
    stroke: { color: f.look.strokeColor.name, weight: f.look.strokeWeight },
    corners: cornersOf(f.look),
    ...lookExtras(f.look),
  };
}

function cornersOf(look) {
  return Object.fromEntries(Object.entries(look.corners).map(([c, k]) => [c, enumName(E.CornerOptions, k.option) + ' ' + k.radius]));
}

// What only some items set: a fill tint, arrowheads.
function lookExtras(look) {
  const out = {};
  if (look.fillTint !== -1) out.fillTint = look.fillTint;
  const ends = [look.lineEnds.left, look.lineEnds.right];
  if (ends.some((e) => e !== E.ArrowHead.NONE)) out.lineEnds = ends.map((e) => enumName(E.ArrowHead, e));
  return out;
}

// A turned item's bounds are its own box, turned by rotationAngle about its centre.
function itemState(x) {
  const out = { locked: x.locked, layer: layerOf(x).name, labels: Object.fromEntries(x.labels), group: x.group ? x.group.id : null };
  if (x.rotation) out.rotationAngle = x.rotation;
  const effects = changedEffects(x);
  if (effects) {
    if (effects.dropShadow && effects.dropShadow.mode !== undefined) effects.dropShadow.mode = enumName(E.ShadowMode, effects.dropShadow.mode);
    out.effects = effects;
  }
  return out;
}

// A page item other than a text frame; a group with its members (text frames by id).
function dumpItem(x) {
  const out = { id: x.id, kind: x.kind, name: x.name, bounds: x.bounds, ...itemState(x) };
  if (x.kind !== 'Group') {
    Object.assign(out, { fill: x.look.fillColor.name, stroke: { color: x.look.strokeColor.name, weight: x.look.strokeWeight } }, lookExtras(x.look));
    if (Object.values(x.look.corners).some((k) => k.option !== E.CornerOptions.NONE)) out.corners = cornersOf(x.look);
  }
  if (x.outlinedText !== null) out.outlinedText = x.outlinedText;
  if (x.graphic) {
    const g = x.graphic;
    out.pdf = { file: g.file, pageNumber: g.pageNumber, scale: [g.hScale, g.vScale], bounds: graphicBounds(g) };
  }
  if (x.kind === 'Group') out.members = x.members().map((m) => (m instanceof PageItem ? dumpItem(m) : { frame: m.id }));
  return out;
}

// A gradient with its type and stops (colour name, location, midpoint).
function dumpSwatch(s) {
  if (!s.stops) return { name: s.name, colorValue: s.colorValue };
  return {
    name: s.name,
    type: enumName(E.GradientType, s.type),
    stops: s.liveStops().map((t) => ({ color: t.color.name, location: t.location, midpoint: t.midpoint })),
  };
}

// The watermark with its enumerations by name.
function dumpWatermark(w) {
  return {
    ...w,
    fontColor: Array.isArray(w.fontColor) ? w.fontColor : enumName(E.UIColors, w.fontColor),
    horizontalPosition: enumName(E.WatermarkHorizontalPositionEnum, w.horizontalPosition),
    verticalPosition: enumName(E.WatermarkVerticalPositionEnum, w.verticalPosition),
  };
}

function dumpDocument(doc) {
  const names = doc.pageNames();
  return {
    name: doc.name,
    pageWidth: doc.pageWidth,
    pageHeight: doc.pageHeight,
    facingPages: doc.facingPages,
    layers: layersOf(doc).map((l) => ({ name: l.name, visible: l.visible, locked: l.locked })),
    sections: doc.sections.map((s) => ({
      page: s.pageStart.index,
      continueNumbering: s.continueNumbering,
      pageNumberStart: s.pageNumberStart,
      pageNumberStyle: enumName(E.PageNumberStyle, s.pageNumberStyle),
      sectionPrefix: s.sectionPrefix,
      includeSectionPrefix: s.includeSectionPrefix,
    })),
    pages: doc.pages.map((p) => ({
      index: p.index,
      name: names.get(p),
      bounds: p.bounds,
      margins: p.margins,
      frames: doc.frames.filter((f) => f.parentPage() === p).map((f) => dumpFrame(f, doc)),
    })),
    pasteboardFrames: doc.frames.filter((f) => !f.parentPage()).map((f) => dumpFrame(f, doc)),
    items: doc.items.map(dumpItem),
    labels: Object.fromEntries(doc.labels),
    watermark: changedWatermark(doc) ? dumpWatermark(doc.watermark) : null,
    stories: doc.stories.map((s) => dumpStory(s, doc)),
    paragraphStyles: doc.paragraphRoot.allStyles().map(stylePath),
    characterStyles: doc.characterRoot.allStyles().map(stylePath),
    swatches: doc.swatches.map(dumpSwatch),
    fonts: doc.usedFonts().map((f) => f.name),
    ...dumpConditions(doc),
    ...dumpShortcuts(doc),
  };
}

function dumpApplication(app) {
  return {
    documents: app.documents.map(dumpDocument),
    scriptPreferences: {
      enableRedraw: app.scriptPreferences.enableRedraw,
      userInteractionLevel: enumName(E.UserInteractionLevels, app.scriptPreferences.userInteractionLevel),
    },
  };
}

// Special characters made visible in the page view.
const VISIBLE = { '\t': '→', '\u0008': '⇥', '\u0007': '⇤', '\u0018': '#', '\u0019': '§', '\u00ad': '-' };

function visible(text, story, from) {
  let out = '';
  for (let i = 0; i < text.length; i++) {
    const c = text[i];
    if (c === TABLE_ANCHOR) {
      const t = story.tables[story.flow.countBefore(TABLE_ANCHOR, from + i)];
      out += t ? '[table ' + t.rows.map((r) => r.map((cell) => cell.flow.text).join(' | ')).join(' / ') + ']' : '[table]';
    } else if (c === ANCHOR) {
      const a = story.anchored[story.flow.countBefore(ANCHOR, from + i)];
      out += a ? '[frame ' + a.id + ' ' + JSON.stringify(a.bounds) + ': ' + a.story.flow.text + ']' : '[frame]';
    } else if (c === FOOTNOTE_MARK) {
      out += '[^' + (story.flow.countBefore(FOOTNOTE_MARK, from + i) + 1) + ']';
    } else if (c === '\r') {
      out += '¶';
    } else if (c === '\n') {
      out += '↵';
    } else {
      out += VISIBLE[c] || c;
    }
  }
  return out;
}

function textView(app) {
  const out = [];
  for (const doc of app.documents) {
    out.push('##### ' + doc.name);
    const w = doc.watermark;
    if (w && w.visibility) out.push('watermark on every page: ' + JSON.stringify(w.text) + ', ' + w.fontPointSize + ' pt, ' + w.rotation + '°, ' + w.opacity + '%');
    const names = doc.pageNames();
    for (const p of doc.pages) {
      out.push('', '=== page ' + names.get(p) + ' (' + (p.index + 1) + ' of ' + doc.pages.length + ')');
      for (const f of doc.frames.filter((x) => x.parentPage() === p)) {
        const r = layout.frameRange(f);
        const story = f.story;
        out.push('--- frame ' + f.id + ' ' + JSON.stringify(f.bounds) + ', ' + f.columnCount + ' column(s), story ' +
          doc.stories.indexOf(story) + ', text ' + r.start + '..' + r.end + (layout.overflows(f) ? ', OVERFLOWS' : ''));
        r.columns.forEach((c, ci) => {
          if (f.columnCount > 1) out.push('  [column ' + (ci + 1) + ']');
          for (const [s, e] of c.lines) out.push('  ' + visible(story.flow.text.slice(s, e), story, s));
        });
      }
    }
    for (const story of doc.stories) {
      if (story.footnotes.length) {
        out.push('', '--- footnotes of story ' + doc.stories.indexOf(story));
        // "[^n]" stands for the number marker; the separator after it shows as it is.
        story.footnotes.forEach((n, k) => out.push('  [^' + (k + 1) + '] ' + n.flow.text.replace(/^\u0004/, '')));
      }
    }
    out.push('');
  }
  return out.join('\n');
}

module.exports = { dumpApplication, textView };
