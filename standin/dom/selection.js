'use strict';
// What is selected in a document's window: page items or one text selection (a cursor is an
// insertion point). select() on an object, a document or the application changes it as
// InDesign's SelectionOptions say; NothingEnum.NOTHING deselects everything.
const E = require('../model/enums');
const { fail, targetOf } = require('./base');

function selectIn(doc, objects, existing) {
  if (!doc) fail('No document is open.', 30481);
  const mode = existing === undefined ? E.SelectionOptions.REPLACE_WITH : existing;
  if (mode === E.SelectionOptions.ADD_TO) doc.selection = doc.selection.concat(objects.filter((o) => !doc.selection.includes(o)));
  else if (mode === E.SelectionOptions.REMOVE_FROM) doc.selection = doc.selection.filter((o) => !objects.includes(o));
  else doc.selection = objects.slice();
}

// Arguments of Document.select / Application.select: one object, an array of them, or NOTHING.
function selectArgument(doc, [items, existing]) {
  if (items === E.NothingEnum.NOTHING || items == null) return selectIn(doc, [], E.SelectionOptions.REPLACE_WITH);
  const isList = typeof items === 'object' && targetOf(items) === undefined && typeof items.length === 'number';
  const list = isList ? Array.prototype.slice.call(items) : [items];
  return selectIn(doc, list, existing);
}

module.exports = { selectIn, selectArgument };
