'use strict';
// Cross-reference sources and hyperlinks of a document (model/hyperlinks.js).
const { dom, declare, wrapOnce } = require('./base');
const { collection } = require('./collection');
const { textObject } = require('./text');
const { sourcesOf, hyperlinksOf } = require('../model/hyperlinks');

dom.CrossReferenceSource = declare('CrossReferenceSource', {
  valid: (s) => s != null && s.exists(),
  props: {
    name: { get: (s) => s.name },
    id: { get: (s) => s.id },
    index: { get: (s) => sourcesOf(s.doc).indexOf(s) },
    parent: { get: (s) => wrapOnce(dom.Document, s.doc) },
    sourceText: {
      get(s) {
        const r = s.textRange();
        return textObject(dom.Text, r.flow, r.start, r.end);
      },
    },
  },
  methods: { remove: (s) => s.remove() },
});

dom.CrossReferenceSources = collection('CrossReferenceSources', {
  element: dom.CrossReferenceSource,
  byName: true,
  byID: true,
  items: (d) => sourcesOf(d).map((s) => wrapOnce(dom.CrossReferenceSource, s)),
});

dom.Hyperlink = declare('Hyperlink', {
  valid: (h) => h != null && hyperlinksOf(h.doc).includes(h),
  props: {
    name: { get: (h) => h.name },
    id: { get: (h) => h.id },
    index: { get: (h) => hyperlinksOf(h.doc).indexOf(h) },
    parent: { get: (h) => wrapOnce(dom.Document, h.doc) },
    source: { get: (h) => (h.source ? wrapOnce(dom.CrossReferenceSource, h.source) : null) },
  },
  methods: { remove: (h) => h.remove() },
});

dom.Hyperlinks = collection('Hyperlinks', {
  element: dom.Hyperlink,
  byName: true,
  byID: true,
  items: (d) => hyperlinksOf(d).map((h) => wrapOnce(dom.Hyperlink, h)),
});
