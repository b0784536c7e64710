'use strict';
// Reading and setting text attributes on a range of a flow. Paragraph attributes (and the paragraph
// style) always cover whole paragraphs.
const { effective, isCharacterAttribute, isParagraphAttribute } = require('./attributes');
const { freezeRecord } = require('./flow');

function recordAt(flow, index) {
  if (index < flow.length) return flow.attrs[index];
  return flow.recordAt(index);
}

function attributeAt(flow, index, key) {
  const r = recordAt(flow, index);
  if (key === 'appliedParagraphStyle') return r.ps;
  if (key === 'appliedCharacterStyle') return r.cs;
  return effective(r, key);
}

function applyParagraphStyle(flow, start, end, style, clearingOverrides) {
  const [s, e] = flow.paragraphSpan(start, end);
  if (e === s) return setEmptyParagraph(flow, (r) => ({ ...r, ps: style, pov: clearingOverrides ? {} : r.pov }));
  flow.mapRecords(s, e, (r) => ({
    ...r,
    ps: style,
    pov: clearingOverrides ? {} : r.pov,
    cov: clearingOverrides ? {} : r.cov,
  }));
  return undefined;
}

function applyCharacterStyle(flow, start, end, style) {
  flow.mapRecords(start, end, (r) => ({ ...r, cs: style }));
}

function setAttribute(flow, start, end, key, value) {
  if (isParagraphAttribute(key)) {
    const [s, e] = flow.paragraphSpan(start, end);
    if (e === s) return setEmptyParagraph(flow, (r) => ({ ...r, pov: { ...r.pov, [key]: value } }));
    flow.mapRecords(s, e, (r) => ({ ...r, pov: { ...r.pov, [key]: value } }));
  } else if (isCharacterAttribute(key)) {
    flow.mapRecords(start, end, (r) => ({ ...r, cov: { ...r.cov, [key]: value } }));
  } else {
    throw new Error('unknown text attribute ' + key);
  }
  return undefined;
}

// An empty flow keeps its paragraph formatting in its default record (what typed text will get).
function setEmptyParagraph(flow, fn) {
  if (flow.length === 0) {
    flow.defaultRecord = freezeRecord(fn(flow.defaultRecord));
    flow.touch();
  }
}

module.exports = { attributeAt, applyParagraphStyle, applyCharacterStyle, setAttribute };
