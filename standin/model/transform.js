'use strict';
// Moving, rotation and scaling of page items and text frames. An item keeps its own (unrotated)
// box in `bounds` and its angle in `rotation` (degrees, counter-clockwise as InDesign counts, in
// (-180, 180]); what scripts read as its bounds is the box around the rotated shape. A group's box
// is that of its members; moving, rotating or scaling it moves and turns them about one origin.
// Scaling a rotated item along other axes than its own would shear it: the model scales its own
// width and height instead (exact for proportional scaling and for quarter turns).
const { moveGraphic } = require('./graphics');

const rad = (deg) => (deg * Math.PI) / 180;
const tidy = (v) => Math.round(v * 1e9) / 1e9;

function normalAngle(a) {
  let r = ((a % 360) + 360) % 360;
  if (r > 180) r -= 360;
  return tidy(r);
}

const isGroup = (x) => x.kind === 'Group';

// Half the extent of the rotated shape: an ellipse's tight box, a box's corners otherwise.
function halfExtent(x, w, h, a) {
  const c = Math.abs(Math.cos(rad(a)));
  const s = Math.abs(Math.sin(rad(a)));
  if (x.kind === 'Oval') return [Math.hypot(w * c, h * s) / 2, Math.hypot(w * s, h * c) / 2];
  return [(w * c + h * s) / 2, (w * s + h * c) / 2];
}

// [top, left, bottom, right] of the item as drawn, in spread points.
function outerBounds(x) {
  const a = x.rotation || 0;
  if (isGroup(x) || !a) return x.bounds;
  const [t, l, b, r] = x.bounds;
  const [hx, hy] = halfExtent(x, r - l, b - t, a);
  const cx = (l + r) / 2;
  const cy = (t + b) / 2;
  return [cy - hy, cx - hx, cy + hy, cx + hx].map(tidy);
}

// Moves a page item or text frame (a group with its members, a rectangle with its graphic) by
// dx, dy points.
function moveBy(x, dx, dy) {
  if (isGroup(x)) {
    for (const m of x.members()) moveBy(m, dx, dy);
    return;
  }
  const [t, l, b, r] = x.bounds;
  x.bounds = [t + dy, l + dx, b + dy, r + dx];
  if (x.graphic) moveGraphic(x.graphic, dx, dy);
}

function shift(x, dx, dy) {
  if (!dx && !dy) return;  // a text frame whose bounds are set loses its fixture's fixed grid
  moveBy(x, dx, dy);
}

// Turns the item by `delta` degrees about (ox, oy).
function rotateAbout(x, delta, ox, oy) {
  if (isGroup(x)) {
    for (const m of x.members()) rotateAbout(m, delta, ox, oy);
  } else {
    const [t, l, b, r] = x.bounds;
    const dx = (l + r) / 2 - ox;
    const dy = (t + b) / 2 - oy;
    const c = Math.cos(rad(delta));
    const s = Math.sin(rad(delta));
    // y grows downwards, so a counter-clockwise turn takes a point on the right upwards.
    shift(x, tidy(ox + dx * c + dy * s - (l + r) / 2), tidy(oy - dx * s + dy * c - (t + b) / 2));
  }
  x.rotation = normalAngle((x.rotation || 0) + delta);
  x.doc.changed();
}

// Sets the angle, turning the item about the centre of its box as drawn.
function setRotation(x, angle) {
  const [t, l, b, r] = outerBounds(x);
  rotateAbout(x, angle - (x.rotation || 0), (l + r) / 2, (t + b) / 2);
}

// Scales the item by sx, sy about (ox, oy) along the spread's axes.
function scaleAbout(x, sx, sy, ox, oy) {
  if (isGroup(x)) {
    for (const m of x.members()) scaleAbout(m, sx, sy, ox, oy);
    x.doc.changed();
    return;
  }
  const [t, l, b, r] = x.bounds;
  if (!x.rotation) {
    x.bounds = [oy + (t - oy) * sy, ox + (l - ox) * sx, oy + (b - oy) * sy, ox + (r - ox) * sx].map(tidy);
    return;
  }
  const quarter = Math.abs(Math.sin(rad(x.rotation))) > Math.abs(Math.cos(rad(x.rotation)));
  const [ws, hs] = quarter ? [sy, sx] : [sx, sy];
  const cx = ox + ((l + r) / 2 - ox) * sx;
  const cy = oy + ((t + b) / 2 - oy) * sy;
  const hw = ((r - l) * ws) / 2;
  const hh = ((b - t) * hs) / 2;
  x.bounds = [cy - hh, cx - hw, cy + hh, cx + hw].map(tidy);
}

// Gives the item's drawn box the bounds `value`.
function fitOuter(x, value) {
  if (!isGroup(x) && !x.rotation) {
    x.bounds = value;
    return;
  }
  const [t, l, b, r] = outerBounds(x);
  const sx = r > l ? (value[3] - value[1]) / (r - l) : 1;
  const sy = b > t ? (value[2] - value[0]) / (b - t) : 1;
  scaleAbout(x, sx, sy, l, t);
  for (const m of isGroup(x) ? x.members() : [x]) shift(m, value[1] - l, value[0] - t);
  x.doc.changed();
}

// Gives the item's own box the size w × h (points), keeping the point at fractions (fx, fy) of
// that box where it is on the spread.
function resizeInner(x, w, h, fx, fy) {
  const [t, l, b, r] = x.bounds;
  const a = rad(x.rotation || 0);
  // The kept point's offset from the centre, before and after, along the item's own axes.
  const ux = (fx - 0.5) * (r - l - w);
  const uy = (fy - 0.5) * (b - t - h);
  const cx = (l + r) / 2 + ux * Math.cos(a) + uy * Math.sin(a);
  const cy = (t + b) / 2 - ux * Math.sin(a) + uy * Math.cos(a);
  x.bounds = [cy - h / 2, cx - w / 2, cy + h / 2, cx + w / 2].map(tidy);
}

module.exports = { outerBounds, moveBy, rotateAbout, setRotation, scaleAbout, fitOuter, resizeInner, normalAngle };
