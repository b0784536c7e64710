'use strict';
// Paragraph and character styles with their groups, swatches and colours, and fonts.
const { dom, declare, wrapOnce, toArray, applyProperties, applyPropertiesBut, fail, expect, number } = require('./base');
const { collection, makeCollection } = require('./collection');
const { attributeArg, attributeValue } = require('./text');
const { Style, StyleGroup, Swatch: SwatchModel } = require('../model/styles');
const { fromStyle } = require('../model/attributes');
const E = require('../model/enums');

const PARAGRAPH_KEYS = ['pointSize', 'appliedFont', 'fontStyle', 'fillColor', 'justification', 'spanColumnType',
  'leftIndent', 'rightIndent', 'firstLineIndent', 'spaceBefore', 'spaceAfter'];
const CHARACTER_KEYS = ['pointSize', 'appliedFont', 'fontStyle', 'fillColor'];

// Style attributes: a paragraph style always has a value (its basedOn chain ends in InDesign's
// defaults); a character style leaves unset attributes as NothingEnum.NOTHING.
function styleProps(keys) {
  const props = {};
  for (const key of keys) {
    props[key] = {
      get(s) {
        const v = fromStyle(s, key);
        if (v === undefined) return E.NothingEnum.NOTHING;
        return attributeValue(s.group.doc, key, v, key === 'appliedFont' ? { fontStyle: fromStyle(s, 'fontStyle') } : null);
      },
      set(s, value) {
        if (value === E.NothingEnum.NOTHING && s.kind === 'character') delete s.props[key];
        else s.props[key] = attributeArg(s.group.doc, key, value);
        s.group.doc.changed();
      },
    };
  }
  return props;
}

function uniqueName(siblings, name, self) {
  if (siblings.some((x) => x !== self && x.name === name && !x.removed)) fail('The name "' + name + '" is already in use.', 30477);
  return name;
}

// The built-in styles keep their names and cannot be removed.
function builtIn(s) {
  const d = s.group.doc;
  return s === d.noParagraph || s === d.basicParagraph || s === d.noCharacter;
}

// Where a style goes: before or after a style, or at either end of a group (the document for its
// top level).
function placeStyle(s, to, reference, kind) {
  const d = s.group.doc;
  const root = kind === 'paragraph' ? d.paragraphRoot : d.characterRoot;
  let group;
  let at;
  if (reference instanceof dom.Document) group = root;
  else if (reference instanceof (kind === 'paragraph' ? dom.ParagraphStyleGroup : dom.CharacterStyleGroup)) {
    group = expect(reference, reference.constructor, 'reference');
  } else {
    const ref = expect(reference, kind === 'paragraph' ? dom.ParagraphStyle : dom.CharacterStyle, 'reference');
    if (ref === s) return;
    group = ref.group;
    at = () => group.items.indexOf(ref) + (to === E.LocationOptions.AFTER ? 1 : 0);
  }
  if (!at) {
    if (to !== E.LocationOptions.AT_BEGINNING && to !== E.LocationOptions.AT_END) fail('Invalid value for parameter "to" of method "move".', 30477);
    at = () => (to === E.LocationOptions.AT_BEGINNING ? 0 : group.items.length);
  }
  uniqueName(group.items, s.name, s);
  s.group.items.splice(s.group.items.indexOf(s), 1);
  group.items.splice(at(), 0, s);
  s.group = group;
  d.changed();
}

function copyName(group, name) {
  let copy = name + ' copy';
  for (let n = 2; group.items.some((x) => x.name === copy); n++) copy = name + ' copy ' + n;
  return copy;
}

function styleClass(name, kind, keys) {
  const nextStyle = kind !== 'paragraph' ? {} : {
    nextStyle: {
      get: (s) => wrapOnce(dom.ParagraphStyle, s.nextStyle && !s.nextStyle.removed ? s.nextStyle : s),
      set(s, v) {
        const next = typeof v === 'string' ? allStyles(s.group.doc, kind).find((x) => x.name === v) : expect(v, dom.ParagraphStyle, 'nextStyle');
        if (!next) fail('Invalid value for set property "nextStyle".', 30477);
        s.nextStyle = next === s ? null : next;
        s.group.doc.changed();
      },
    },
  };
  return declare(name, {
    props: {
      ...nextStyle,
      ...styleProps(keys),
      name: {
        get: (s) => s.name,
        set(s, v) {
          if (builtIn(s)) fail('Cannot rename a default style.', 30477);
          s.name = uniqueName(s.group.items, String(v), s);
          s.group.doc.changed();
        },
      },
      index: { get: (s) => s.group.styles().indexOf(s) },
      id: { get: (s) => s.id },
      parent: { get: (s) => groupObject(s.group) },
      basedOn: {
        get: (s) => (s.basedOn ? wrapOnce(dom[name], s.basedOn) : (kind === 'paragraph' ? '[No paragraph style]' : '[No character style]')),
        set(s, v) {
          const base = typeof v === 'string' ? allStyles(s.group.doc, kind).find((x) => x.name === v) : expect(v, dom[name], 'basedOn');
          if (!base) fail('Invalid value for set property "basedOn".', 30477);
          for (let b = base; b; b = b.basedOn) if (b === s) fail('A style cannot be based on itself.', 30477);
          s.basedOn = base;
          s.group.doc.changed();
        },
      },
      properties: { set: (s, v, self) => applyProperties(self, v) },
    },
    methods: {
      // The copy follows the original in its group, with its attributes, basedOn and nextStyle,
      // and without its keyboard shortcut.
      duplicate(s) {
        const copy = new Style(kind, copyName(s.group, s.name), s.group, s.props, s.basedOn);
        copy.nextStyle = s.nextStyle;
        s.group.items.splice(s.group.items.indexOf(s) + 1, 0, copy);
        s.group.doc.changed();
        return wrapOnce(dom[name], copy);
      },
      move(s, [to, reference]) {
        if (builtIn(s)) fail('Cannot move a default style.', 30477);
        placeStyle(s, to, reference, kind);
        return wrapOnce(dom[name], s);
      },
      remove(s, [replacingWith]) {
        if (builtIn(s)) fail('Cannot remove a default style.', 30477);
        const d = s.group.doc;
        const fallback = replacingWith !== undefined ? expect(replacingWith, dom[name], 'replacingWith')
          : (kind === 'paragraph' ? d.basicParagraph : d.noCharacter);
        replaceStyle(d, s, fallback);
        s.group.items.splice(s.group.items.indexOf(s), 1);
        s.removed = true;
        d.changed();
      },
    },
  });
}

function allStyles(doc, kind) {
  return (kind === 'paragraph' ? doc.paragraphRoot : doc.characterRoot).allStyles();
}

function replaceStyle(doc, gone, by) {
  for (const story of doc.stories) {
    for (const flow of story.flows()) {
      if (flow.attrs.some((r) => r.ps === gone || r.cs === gone)) {
        flow.mapRecords(0, flow.length, (r) => ({ ...r, ps: r.ps === gone ? by : r.ps, cs: r.cs === gone ? by : r.cs }));
      }
    }
  }
  for (const s of allStyles(doc, gone.kind)) {
    if (s.basedOn === gone) s.basedOn = gone.basedOn;
    if (s.nextStyle === gone) s.nextStyle = null;
  }
}

dom.ParagraphStyle = styleClass('ParagraphStyle', 'paragraph', PARAGRAPH_KEYS);
dom.CharacterStyle = styleClass('CharacterStyle', 'character', CHARACTER_KEYS);

function groupObject(g) {
  if (!g.parent) return wrapOnce(dom.Document, g.doc);
  return wrapOnce(g.kind === 'paragraph' ? dom.ParagraphStyleGroup : dom.CharacterStyleGroup, g);
}

// add([withProperties]) on a style collection: a new style with InDesign's defaults, appended.
function addStyle(group, kind, args) {
  const d = group.doc;
  const props = args[0] || {};
  const base = kind === 'paragraph' ? d.noParagraph : null;
  const style = new Style(kind, uniqueName(group.items, newName(group, props.name, kind), null), group, {}, base);
  group.items.push(style);
  d.changed();
  const obj = wrapOnce(kind === 'paragraph' ? dom.ParagraphStyle : dom.CharacterStyle, style);
  applyPropertiesBut(obj, props, 'name');
  return obj;
}

function newName(group, name, kind) {
  if (name !== undefined) return String(name);
  const stem = kind === 'paragraph' ? 'Paragraph Style ' : 'Character Style ';
  let n = 1;
  while (group.items.some((x) => x.name === stem + n)) n++;
  return stem + n;
}

function addGroup(group, args) {
  const props = args[0] || {};
  const g = new StyleGroup(group.kind, uniqueName(group.items, String(props.name || 'Style Group ' + (group.groups().length + 1)), null), group);
  g.doc = group.doc;
  group.items.push(g);
  group.doc.changed();
  return groupObject(g);
}

function styleCollections(kind) {
  const Element = kind === 'paragraph' ? dom.ParagraphStyle : dom.CharacterStyle;
  const prefix = kind === 'paragraph' ? 'Paragraph' : 'Character';
  const styles = collection(prefix + 'Styles', {
    element: Element,
    byName: true,
    byID: true,
    items: (g) => g.styles().map((s) => wrapOnce(Element, s)),
    add: (g, args) => addStyle(g, kind, args),
  });
  const groupCls = declare(prefix + 'StyleGroup', {
    props: {
      name: { get: (g) => g.name, set: (g, v) => { g.name = uniqueName(g.parent.items, String(v), g); } },
      index: { get: (g) => g.parent.groups().indexOf(g) },
      id: { get: (g) => g.id },
      parent: { get: (g) => groupObject(g.parent) },
      [kind + 'Styles']: { get: (g) => makeCollection(styles, g) },
      [kind + 'StyleGroups']: { get: (g) => makeCollection(groups, g) },
    },
  });
  const groups = collection(prefix + 'StyleGroups', {
    element: groupCls,
    byName: true,
    byID: true,
    items: (g) => g.groups().map((x) => wrapOnce(groupCls, x)),
    add: addGroup,
  });
  return { styles, groupCls, groups };
}

const para = styleCollections('paragraph');
dom.ParagraphStyles = para.styles;
dom.ParagraphStyleGroup = para.groupCls;
dom.ParagraphStyleGroups = para.groups;
const chars = styleCollections('character');
dom.CharacterStyles = chars.styles;
dom.CharacterStyleGroup = chars.groupCls;
dom.CharacterStyleGroups = chars.groups;

// ---- swatches and colours

function swatchObject(s) {
  return wrapOnce(s.isColor() ? dom.Color : s.stops ? dom.Gradient : dom.Swatch, s);
}
dom.swatchObject = swatchObject;

const swatchMembers = {
  props: {
    name: {
      get: (s) => s.name,
      set(s, v) {
        if (!s.editable) fail('Cannot rename this swatch.', 30477);
        s.name = uniqueName(s.doc.swatches, String(v), s);
      },
    },
    index: { get: (s) => s.doc.swatches.filter((x) => !x.removed).indexOf(s) },
    id: { get: (s) => s.id },
    parent: { get: (s) => wrapOnce(dom.Document, s.doc) },
  },
  methods: {
    remove(s) {
      if (!s.editable || s.name === 'Paper') fail('Cannot remove this swatch.', 30477);
      s.removed = true;
      s.doc.swatches.splice(s.doc.swatches.indexOf(s), 1);
      s.doc.changed();
    },
  },
};

dom.Swatch = declare('Swatch', swatchMembers);
dom.Color = declare('Color', {
  base: dom.Swatch,
  props: {
    colorValue: {
      get: (s) => toArray(s.colorValue),
      set(s, v) {
        if (!s.editable) fail('Cannot change this colour.', 30477);
        const list = Array.prototype.slice.call(v).map((x) => number(x, 'colorValue'));
        if (list.length !== 4 || list.some((x) => x < 0 || x > 100)) fail('Invalid value for set property "colorValue".', 30477);
        s.colorValue = list;
        s.doc.changed();
      },
    },
    model: { get: (s) => s.model, set: (s, v) => { s.model = v; } },
    space: { get: (s) => s.space, set: (s, v) => { s.space = v; } },
    properties: { set: (s, v, self) => applyProperties(self, v) },
  },
});

dom.Swatches = collection('Swatches', {
  element: dom.Swatch,
  byName: true,
  byID: true,
  items: (d) => d.swatches.filter((s) => !s.removed).map(swatchObject),
});

dom.Colors = collection('Colors', {
  element: dom.Color,
  byName: true,
  byID: true,
  items: (d) => d.swatches.filter((s) => !s.removed && s.isColor()).map(swatchObject),
  add(d, [withProperties]) {
    const props = withProperties || {};
    let n = 1;
    while (d.swatch('Color ' + n)) n++;
    const s = new SwatchModel(uniqueName(d.swatches, props.name !== undefined ? String(props.name) : 'Color ' + n, null),
      { colorValue: [0, 0, 0, 0] });
    s.doc = d;
    d.swatches.push(s);
    d.changed();
    const obj = swatchObject(s);
    applyPropertiesBut(obj, props, 'name');
    return obj;
  },
});

// ---- fonts

dom.Font = declare('Font', {
  props: {
    name: { get: (f) => f.name },
    fontFamily: { get: (f) => f.family },
    fontStyleName: { get: (f) => f.style },
    postscriptName: { get: (f) => (f.family + '-' + f.style).replace(/\s+/g, '') },
    status: { get: (f) => (f.installed ? E.FontStatus.INSTALLED : E.FontStatus.NOT_AVAILABLE) },
    index: { get: (f) => f.list.indexOf(f) },
    // The font's file: that of the installed font of its name ("" when none is installed).
    location: { get: (f) => (f.app ? f.location : (f.doc.app.installedFont(f.family, f.style) || { location: '' }).location) },
    parent: { get: (f) => (f.doc ? wrapOnce(dom.Document, f.doc) : dom.application(f.app)) },
  },
});

dom.Fonts = collection('Fonts', {
  element: dom.Font,
  byName: true,
  items: (owner) => (owner.usedFonts ? owner.usedFonts() : owner.fonts).map((f) => wrapOnce(dom.Font, f)),
});

module.exports = { allStyles, uniqueName };
