'use strict';
// Page items' and text frames' transparencySettings: blendingSettings.opacity and the drop
// shadow (dropShadowSettings: mode, distance, angle, size, opacity), as model/transparency.js
// holds them. Distances are in ruler units, angles in degrees; a locked item refuses changes.
const { dom, declare, wrapOnce, number, fail, applyProperties } = require('./base');
const units = require('./units');
const E = require('../model/enums');
const { transparencyOf } = require('../model/transparency');
const { changeable } = require('../model/layers');

const partValid = (p) => p != null && !p.item.removed;

function setting(read, write) {
  return {
    get: (p) => read(p),
    set(p, v) {
      changeable(p.item);
      write(p, v);
      p.item.doc.changed();
    },
  };
}

// A number within [min, max] (in points for lengths).
function ranged(key, what, min, max, toPoints = (p, v) => v, fromPoints = (p, v) => v) {
  return setting((p) => fromPoints(p, p[key]), (p, v) => {
    const n = toPoints(p, number(v, what));
    if (n < min || n > max) fail('Invalid value for set property "' + what + '". Expected number (' + min + ' to ' + max + ').', 30477);
    p[key] = n;
  });
}
const toPt = (p, v) => units.toPoints(p.item.doc, 'horizontal', v);
const fromPt = (p, v) => units.fromPoints(p.item.doc, 'horizontal', v);
const properties = { set: (p, v, self) => applyProperties(self, v) };

dom.BlendingSetting = declare('BlendingSetting', {
  valid: partValid,
  props: { opacity: ranged('opacity', 'opacity', 0, 100), properties },
});

dom.DropShadowSetting = declare('DropShadowSetting', {
  valid: partValid,
  props: {
    mode: setting((p) => p.mode, (p, v) => {
      if (!Object.values(E.ShadowMode).includes(v)) fail('Invalid enumeration value for mode.', 30477);
      p.mode = v;
    }),
    distance: ranged('distance', 'distance', 0, 1000, toPt, fromPt),
    size: ranged('size', 'size', 0, 144, toPt, fromPt),
    angle: ranged('angle', 'angle', -180, 180),
    opacity: ranged('opacity', 'opacity', 0, 100),
    properties,
  },
});

dom.TransparencySetting = declare('TransparencySetting', {
  valid: partValid,
  props: {
    blendingSettings: { get: (t) => wrapOnce(dom.BlendingSetting, t.blending) },
    dropShadowSettings: { get: (t) => wrapOnce(dom.DropShadowSetting, t.dropShadow) },
  },
});

const transparencyProps = {
  transparencySettings: { get: (item) => wrapOnce(dom.TransparencySetting, transparencyOf(item)) },
};

module.exports = { transparencyProps };
