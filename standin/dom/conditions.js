'use strict';
// Conditional text: a document's conditions and its conditional-text preferences. What text
// carries is Text.appliedConditions / applyConditions (dom/text.js).
const { dom, declare, wrapOnce, make, fail, applyProperties, applyPropertiesBut, number, toArray, expect } = require('./base');
const { collection, makeCollection } = require('./collection');
const { Condition: ConditionModel, removeCondition } = require('../model/conditions');
const E = require('../model/enums');

function enumProp(key, table) {
  return {
    get: (c) => c[key],
    set(c, v) {
      if (!Object.values(table).includes(v)) fail('Invalid enumeration value for ' + key + '.', 30477);
      c[key] = v;
      c.doc.changed();
    },
  };
}

// An RGB triple (0-255 each) or a UIColors value.
function colorArg(v) {
  if (Object.values(E.UIColors).includes(v)) return v;
  const list = v != null && typeof v === 'object' ? Array.prototype.slice.call(v).map((x) => number(x, 'indicatorColor')) : [];
  if (list.length !== 3 || list.some((x) => x < 0 || x > 255)) fail('Invalid value for set property "indicatorColor".', 30477);
  return list;
}

dom.Condition = declare('Condition', {
  props: {
    name: {
      get: (c) => c.name,
      set(c, v) {
        const name = String(v);
        if (c.doc.conditions.some((x) => x !== c && x.name === name)) fail('The name "' + name + '" is already in use.', 30477);
        c.name = name;
        c.doc.changed();
      },
    },
    id: { get: (c) => c.id },
    index: { get: (c) => c.doc.conditions.indexOf(c) },
    parent: { get: (c) => wrapOnce(dom.Document, c.doc) },
    visible: { get: (c) => c.visible, set: (c, v) => { c.visible = !!v; c.doc.changed(); } },
    indicatorMethod: enumProp('indicatorMethod', E.ConditionIndicatorMethod),
    underlineIndicatorAppearance: enumProp('underlineIndicatorAppearance', E.ConditionUnderlineIndicatorAppearance),
    indicatorColor: {
      get: (c) => (Array.isArray(c.indicatorColor) ? toArray(c.indicatorColor) : c.indicatorColor),
      set: (c, v) => { c.indicatorColor = colorArg(v); c.doc.changed(); },
    },
    properties: { set: (c, v, self) => applyProperties(self, v) },
  },
  methods: {
    remove(c, [replacingWith]) {
      const by = replacingWith === undefined ? null
        : typeof replacingWith === 'string' ? wrapOnce(dom.Condition, c.doc.conditions.find((x) => x.name === replacingWith)) : replacingWith;
      const target = by ? expect(by, dom.Condition, 'replacingWith') : null;
      removeCondition(c.doc, c, target !== c ? target : null);
    },
  },
});

dom.Conditions = collection('Conditions', {
  element: dom.Condition,
  byName: true,
  byID: true,
  items: (d) => d.conditions.map((c) => wrapOnce(dom.Condition, c)),
  add(d, [withProperties]) {
    const props = withProperties || {};
    let n = 1;
    while (d.conditions.some((c) => c.name === 'Condition ' + n)) n++;
    const name = props.name !== undefined ? String(props.name) : 'Condition ' + n;
    if (d.conditions.some((c) => c.name === name)) fail('The name "' + name + '" is already in use.', 30477);
    const c = new ConditionModel(d, name);
    d.conditions.push(c);
    d.changed();
    const obj = wrapOnce(dom.Condition, c);
    applyPropertiesBut(obj, props, 'name');
    return obj;
  },
});

dom.ConditionalTextPreference = declare('ConditionalTextPreference', {
  props: {
    showConditionIndicators: {
      get: (d) => d.conditionIndicators,
      set(d, v) {
        if (!Object.values(E.ConditionIndicatorMode).includes(v)) fail('Invalid enumeration value for showConditionIndicators.', 30477);
        d.conditionIndicators = v;
        d.changed();
      },
    },
    parent: { get: (d) => wrapOnce(dom.Document, d) },
  },
});

// Members of Document.
const documentMembers = {
  conditions: { get: (d) => makeCollection(dom.Conditions, d) },
  conditionalTextPreferences: { get: (d) => make(dom.ConditionalTextPreference, d) },
};

module.exports = { documentMembers };
