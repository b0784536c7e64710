'use strict';
// How a frame is drawn, as scripts set it (model/appearance.js): fill and its tint, stroke, line
// ends; corner radii in ruler units.
// Text frames have these members; other page items can take the same.
const { dom, fail, expect, number } = require('./base');
const units = require('./units');
const E = require('../model/enums');
const { CORNERS } = require('../model/appearance');
const { changeable } = require('../model/layers');

function swatchProp(key) {
  return {
    get: (t) => dom.swatchObject(t.look[key]),
    set(t, v) {
      changeable(t);
      if (typeof v !== 'string') {
        t.look[key] = expect(v, dom.Swatch, key);
      } else {
        const s = t.doc.swatch(v);
        if (!s) fail('Invalid value for set property "' + key + '". The swatch "' + v + '" does not exist.', 30477);
        t.look[key] = s;
      }
      t.doc.changed();
    },
  };
}

const appearanceProps = {
  fillColor: swatchProp('fillColor'),
  strokeColor: swatchProp('strokeColor'),
  strokeWeight: {
    get: (t) => t.look.strokeWeight,
    set(t, v) {
      changeable(t);
      const w = number(v, 'strokeWeight');
      if (w < 0 || w > 1000) fail('Invalid value for set property "strokeWeight".', 30477);
      t.look.strokeWeight = w;
      t.doc.changed();
    },
  },
};
appearanceProps.fillTint = {
  get: (t) => t.look.fillTint,
  set(t, v) {
    changeable(t);
    const tint = number(v, 'fillTint');
    if (tint !== -1 && (tint < 0 || tint > 100)) fail('Invalid value for set property "fillTint".', 30477);
    t.look.fillTint = tint;
    t.doc.changed();
  },
};
// Arrowheads: InDesign draws them on open paths (lines); a closed shape keeps but ignores them.
for (const side of ['left', 'right']) {
  appearanceProps[side + 'LineEnd'] = {
    get: (t) => t.look.lineEnds[side],
    set(t, v) {
      changeable(t);
      if (!Object.values(E.ArrowHead).includes(v)) fail('Invalid enumeration value for ' + side + 'LineEnd.', 30477);
      t.look.lineEnds[side] = v;
      t.doc.changed();
    },
  };
}
for (const c of CORNERS) {
  appearanceProps[c + 'CornerOption'] = {
    get: (t) => t.look.corners[c].option,
    set(t, v) {
      if (!Object.values(E.CornerOptions).includes(v)) fail('Invalid enumeration value for ' + c + 'CornerOption.', 30477);
      t.look.corners[c].option = v;
      t.doc.changed();
    },
  };
  appearanceProps[c + 'CornerRadius'] = {
    get: (t) => units.fromPoints(t.doc, 'horizontal', t.look.corners[c].radius),
    set(t, v) {
      const r = units.toPoints(t.doc, 'horizontal', number(v, c + 'CornerRadius'));
      if (r < 0) fail('Invalid value for set property "' + c + 'CornerRadius".', 30477);
      t.look.corners[c].radius = r;
      t.doc.changed();
    },
  };
}

module.exports = { appearanceProps };
