'use strict';
// Turning and resizing page items and text frames (model/transform.js): rotationAngle, turning
// the item about its centre, and resize(in, from, by, values). As in InDesign, resize takes its
// lengths in points whatever the rulers say (a coordinate space only picks the unit of length, and
// every space but a scaled item's inner one measures in points). Modelled: `in` as a coordinate
// space or [space, GEOMETRIC_PATH_BOUNDS]; `from` as an AnchorPoint or [anchor, bounds kind
// (, space)]; adding to, multiplying or replacing the dimensions; values [x, y] where one of them
// may be a ResizeConstraints (keep the current value or proportions).
const { fromArray, number, fail } = require('./base');
const E = require('../model/enums');
const { changeable } = require('../model/layers');
const transform = require('../model/transform');

const notModelled = (what) => fail('This form of resize is not modelled: ' + what + '.', 30477);
const isEnum = (v, e) => Object.values(E[e]).includes(v);

// Where an anchor lies in a box, as fractions of its width and height.
const ANCHORS = new Map(Object.entries({
  TOP_LEFT_ANCHOR: [0, 0], TOP_CENTER_ANCHOR: [0.5, 0], TOP_RIGHT_ANCHOR: [1, 0],
  LEFT_CENTER_ANCHOR: [0, 0.5], CENTER_ANCHOR: [0.5, 0.5], RIGHT_CENTER_ANCHOR: [1, 0.5],
  BOTTOM_LEFT_ANCHOR: [0, 1], BOTTOM_CENTER_ANCHOR: [0.5, 1], BOTTOM_RIGHT_ANCHOR: [1, 1],
}).map(([k, f]) => [E.AnchorPoint[k], f]));

const list = (v, what) => (v != null && typeof v === 'object' ? fromArray(v, what) : [v]);

function boundsKind(v) {
  if (v === undefined || v === E.BoundingBoxLimits.GEOMETRIC_PATH_BOUNDS) return;
  if (v === E.BoundingBoxLimits.OUTER_STROKE_BOUNDS) notModelled('stroke bounds');
  fail('Invalid value for parameter "in".', 30477);
}

// in: the coordinate space whose box is resized (inner: the item's own, else the drawn box).
function spaceArg(v) {
  const [space, kind] = list(v, 'in');
  if (!isEnum(space, 'CoordinateSpaces')) fail('Invalid value for parameter "in".', 30477);
  boundsKind(kind);
  return space;
}

function anchorArg(v) {
  const [anchor, kind, space] = list(v, 'from');
  if (typeof anchor === 'number' && !ANCHORS.has(anchor)) fail('Invalid value for parameter "from".', 30477);
  if (!ANCHORS.has(anchor)) notModelled('a location as the transform origin');
  boundsKind(kind);
  if (space !== undefined && !isEnum(space, 'CoordinateSpaces')) fail('Invalid value for parameter "from".', 30477);
  return ANCHORS.get(anchor);
}

// The new width and height (points) from the current ones.
function newSize(by, values, [w, h]) {
  const v = fromArray(values, 'values');
  if (v.length < 2 || v.length > 3) fail('Invalid value for parameter "values".', 30477);
  const [x, y] = v;
  const keep = (c) => c === E.ResizeConstraints.KEEP_CURRENT_VALUE || c === E.ResizeConstraints.KEEP_CURRENT_PROPORTIONS;
  const apply = (c, cur) => {
    if (keep(c)) return null;
    const n = number(c, 'values');
    if (by === E.ResizeMethods.MULTIPLYING_CURRENT_DIMENSIONS_BY) return cur * n;
    if (by === E.ResizeMethods.ADDING_CURRENT_DIMENSIONS_TO) return cur + n;
    return n;
  };
  let nw = apply(x, w);
  let nh = apply(y, h);
  if (nw === null && nh === null) fail('Invalid value for parameter "values".', 30477);
  const proportional = (c, from, to, cur) => (c === E.ResizeConstraints.KEEP_CURRENT_PROPORTIONS && from > 0 ? cur * (to / from) : cur);
  if (nw === null) nw = proportional(x, h, nh, w);
  if (nh === null) nh = proportional(y, w, nw, h);
  if (nw < 0 || nh < 0) fail('Invalid value for parameter "values": the result would be smaller than nothing.', 30477);
  return [nw, nh];
}

function resize(t, [inArg, from, by, values]) {
  const space = spaceArg(inArg);
  const [fx, fy] = anchorArg(from);
  if (!isEnum(by, 'ResizeMethods')) fail('Invalid value for parameter "by".', 30477);
  if (by === E.ResizeMethods.RESHAPING_AREA_TO_RATIO || by === E.ResizeMethods.RESHAPING_BORDER_TO_RATIO) notModelled('reshaping to a ratio');
  changeable(t, 'resized');
  // An item that is not turned has one box in every space.
  const inner = t.kind !== 'Group' && (space === E.CoordinateSpaces.INNER_COORDINATES || !t.rotation);
  const [top, left, bottom, right] = inner ? t.bounds : transform.outerBounds(t);
  const [w, h] = newSize(by, values, [right - left, bottom - top]);
  if (inner) {
    transform.resizeInner(t, w, h, fx, fy);
  } else {
    const ox = left + fx * (right - left);
    const oy = top + fy * (bottom - top);
    const sx = right > left ? w / (right - left) : 1;
    const sy = bottom > top ? h / (bottom - top) : 1;
    if ((right === left && w > 0) || (bottom === top && h > 0)) notModelled('giving a flat group a second dimension');
    transform.scaleAbout(t, sx, sy, ox, oy);
  }
  t.doc.changed();
}

const transformMembers = {
  props: {
    rotationAngle: {
      get: (t) => t.rotation || 0,
      set(t, v) {
        const a = number(v, 'rotationAngle');
        if (a < -360 || a > 360) fail('Invalid value for set property "rotationAngle". Expected number (-360 to 360).', 30477);
        changeable(t, 'rotated');
        transform.setRotation(t, a);
      },
    },
  },
  methods: { resize },
};

module.exports = { transformMembers };
