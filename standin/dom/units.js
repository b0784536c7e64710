'use strict';
// Lengths as scripts see them: in the document's ruler units (viewPreferences), or in the unit
// app.scriptPreferences.measurementUnit forces; the model keeps points. Font sizes and stroke
// weights stay in points, as InDesign's defaults for their own units are.
const { dom, declare, applyProperties, fail } = require('./base');
const E = require('../model/enums');

const U = E.MeasurementUnits;
const POINTS_PER_UNIT = new Map([
  [U.POINTS, 1],
  [U.PICAS, 12],
  [U.INCHES, 72],
  [U.INCHES_DECIMAL, 72],
  [U.MILLIMETERS, 72 / 25.4],
  [U.CENTIMETERS, 720 / 25.4],
]);

function unitArg(v, what) {
  if (!POINTS_PER_UNIT.has(v)) fail('Invalid enumeration value for ' + what + '.', 30477);
  return v;
}

// Points per unit along 'horizontal' or 'vertical'.
function scale(doc, axis) {
  const forced = doc.app.scriptPreferences.measurementUnit;
  return POINTS_PER_UNIT.get(forced === E.AutoEnum.AUTO_VALUE ? doc.units[axis] : forced);
}

const toPoints = (doc, axis, v) => v * scale(doc, axis);
const fromPoints = (doc, axis, v) => v / scale(doc, axis);

// [top, left, bottom, right]: the first and third vertical, the others horizontal.
const AXES = ['vertical', 'horizontal', 'vertical', 'horizontal'];
const boundsToPoints = (doc, b) => b.map((v, i) => toPoints(doc, AXES[i], v));
const boundsFromPoints = (doc, b) => b.map((v, i) => fromPoints(doc, AXES[i], v));

dom.ViewPreference = declare('ViewPreference', {
  props: {
    horizontalMeasurementUnits: {
      get: (d) => d.units.horizontal,
      set: (d, v) => { d.units.horizontal = unitArg(v, 'horizontalMeasurementUnits'); },
    },
    verticalMeasurementUnits: {
      get: (d) => d.units.vertical,
      set: (d, v) => { d.units.vertical = unitArg(v, 'verticalMeasurementUnits'); },
    },
    properties: { set: (d, v, self) => applyProperties(self, v) },
  },
});

function measurementUnitArg(v) {
  return v === E.AutoEnum.AUTO_VALUE ? v : unitArg(v, 'measurementUnit');
}

module.exports = { toPoints, fromPoints, boundsToPoints, boundsFromPoints, measurementUnitArg };
