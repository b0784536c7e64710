'use strict';
// The sample book scaled up: its body story repeated `times` over on 38 * times body pages, front
// matter and styles unchanged. The body's paragraphs fit its 38 pages, so every copy fits its own.
const fs = require('fs');
const path = require('path');

const BOOK = path.join(__dirname, '..', 'standin', 'samples', 'book.json');

function scaledBook(times) {
  const book = JSON.parse(fs.readFileSync(BOOK, 'utf8'));
  const body = book.stories[1];
  const [first, last] = body.frames[0].pages;
  const bodyPages = last - first + 1;
  body.frames[0].pages = [first, first + bodyPages * times - 1];
  body.paragraphs = Array.from({ length: times }, () => body.paragraphs).flat();
  book.pages = first + bodyPages * times;
  return book;
}

module.exports = { scaledBook, BOOK };
