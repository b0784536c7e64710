'use strict';
// Gradient swatches (model/styles.js): document.gradients.add({ name, type, ... }) and their
// gradientStops (stopColor, location, midpoint). A gradient is a swatch: it is among the
// document's swatches and can fill or stroke an item.
const { dom, declare, wrapOnce, applyProperties, applyPropertiesBut, fail, expect, number } = require('./base');
const { collection, makeCollection } = require('./collection');
const { Gradient } = require('../model/styles');
const { uniqueName } = require('./styles');
const E = require('../model/enums');

const changed = (g) => g.doc.changed();

function percent(v, what, min, max) {
  const n = number(v, what);
  if (n < min || n > max) fail('Invalid value for set property "' + what + '". Expected number (' + min + ' to ' + max + ').', 30477);
  return n;
}

// A stop's colour is a colour swatch (by object or name), never None or another gradient.
function stopColorArg(g, v) {
  const s = typeof v === 'string' ? g.doc.swatch(v) : expect(v, dom.Swatch, 'stopColor');
  if (!s || !s.isColor()) fail('Invalid value for set property "stopColor". Expected Color.', 30477);
  return s;
}

dom.GradientStop = declare('GradientStop', {
  valid: (s) => s != null && !s.removed && !s.gradient.removed,
  props: {
    stopColor: {
      get: (s) => dom.swatchObject(s.color),
      set: (s, v) => { s.color = stopColorArg(s.gradient, v); changed(s.gradient); },
    },
    location: { get: (s) => s.location, set: (s, v) => { s.location = percent(v, 'location', 0, 100); changed(s.gradient); } },
    midpoint: { get: (s) => s.midpoint, set: (s, v) => { s.midpoint = percent(v, 'midpoint', 13, 87); changed(s.gradient); } },
    index: { get: (s) => s.gradient.liveStops().indexOf(s) },
    parent: { get: (s) => wrapOnce(dom.Gradient, s.gradient) },
    properties: { set: (s, v, self) => applyProperties(self, v) },
  },
  methods: {
    remove(s) {
      if (s.gradient.liveStops().length <= 2) fail('A gradient needs at least two stops.', 30477);
      s.removed = true;
      changed(s.gradient);
    },
  },
});

dom.GradientStops = collection('GradientStops', {
  element: dom.GradientStop,
  items: (g) => g.liveStops().map((s) => wrapOnce(dom.GradientStop, s)),
  // A new stop takes the colour and location of the last one until its properties say otherwise.
  add(g, [withProperties]) {
    const last = g.liveStops().pop();
    const stop = wrapOnce(dom.GradientStop, g.addStop(last.color, last.location));
    applyProperties(stop, withProperties);
    changed(g);
    return stop;
  },
});

dom.Gradient = declare('Gradient', {
  base: dom.Swatch,
  props: {
    type: {
      get: (g) => g.type,
      set(g, v) {
        if (!Object.values(E.GradientType).includes(v)) fail('Invalid enumeration value for type.', 30477);
        g.type = v;
        changed(g);
      },
    },
    gradientStops: { get: (g) => makeCollection(dom.GradientStops, g) },
    properties: { set: (g, v, self) => applyProperties(self, v) },
  },
});

// An unnamed gradient is "New Gradient Swatch", then "New Gradient Swatch 2", ...
function gradientName(d, props) {
  if (props.name !== undefined) return uniqueName(d.swatches, String(props.name), null);
  let name = 'New Gradient Swatch';
  for (let n = 2; d.swatch(name); n++) name = 'New Gradient Swatch ' + n;
  return name;
}

dom.Gradients = collection('Gradients', {
  element: dom.Gradient,
  byName: true,
  byID: true,
  items: (d) => d.swatches.filter((s) => !s.removed && s.stops).map((s) => wrapOnce(dom.Gradient, s)),
  add(d, [withProperties]) {
    const props = withProperties || {};
    const g = new Gradient(gradientName(d, props), d);
    d.swatches.push(g);
    d.changed();
    const obj = wrapOnce(dom.Gradient, g);
    applyPropertiesBut(obj, props, 'name');
    return obj;
  },
});
