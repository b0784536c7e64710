'use strict';
// The sample book scaled up: its body story repeated `times` over on 38 * times body pages, front
// matter and styles unchanged. The body's paragraphs fit its 38 pages, so every copy fits its own.
// Two variants give the commands that need them something to work on: a footnote after the
// first sentence of every body paragraph in 正文, and the body set vertically.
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

function footnotedBook(times) {
  const book = scaledBook(times);
  book.stories[1].paragraphs = book.stories[1].paragraphs.map((p) => {
    const end = p.style === '正文' && p.text ? p.text.indexOf('。') + 1 : 0;
    if (end === 0) return p;
    const { text, ...format } = p;
    return { ...format, runs: [{ text: text.slice(0, end) }, { footnote: '见' + text.slice(0, 8) + '。' }, { text: text.slice(end) }] };
  });
  return book;
}

function verticalBook(times) {
  const book = scaledBook(times);
  book.stories[1].vertical = true;
  return book;
}

module.exports = { scaledBook, footnotedBook, verticalBook, BOOK };
