'use strict';
// Object ids, unique across the session as InDesign's are within a document.
let last = 100;

function nextId() {
  last += 1;
  return last;
}

module.exports = { nextId };
