'use strict';
// InDesign collections: item(i or name), [i] (negative counts from the end), length, count(),
// firstItem() ... everyItem(), itemByName, itemByRange and add where InDesign has them. A missing
// item is an invalid object of the element class.
const { TARGET, declare, make, fail, toArray, targetOf, metered } = require('./base');

const INDEX = /^-?\d+$/;

function at(list, i) {
  const n = Number(i);
  const k = n < 0 ? list.length + n : n;
  return k >= 0 && k < list.length ? list[k] : null;
}

// spec: element (DOM class), items(target) -> DOM objects, optional add(target, args),
// byName (itemByName), byID (itemByID), textRange(target, first, last) for text collections.
// Collections of one object per character or insertion point also give size(target) and
// itemAt(target, k), so that a lookup by index does not make every item of a long story.
function collection(name, spec) {
  const none = () => make(spec.element, null);
  const items = (t) => spec.items(t);
  const indexed = spec.size ? (t) => ({ length: spec.size(t), at: (k) => spec.itemAt(t, k) }) : null;
  const byIndex = (t, key) => {
    if (!indexed) return at(items(t), key);
    const list = indexed(t);
    const n = Number(key);
    const k = n < 0 ? list.length + n : n;
    return k >= 0 && k < list.length && Number.isInteger(k) ? list.at(k) : null;
  };
  const methods = {
    item(t, [key]) {
      if (typeof key === 'string' && !INDEX.test(key)) return items(t).find((x) => x.name === key) || none();
      return byIndex(t, key) || none();
    },
    count: (t) => (indexed ? indexed(t).length : items(t).length),
    firstItem: (t) => byIndex(t, 0) || none(),
    lastItem: (t) => byIndex(t, -1) || none(),
    middleItem: (t) => {
      const list = items(t);
      return at(list, Math.floor((list.length - 1) / 2)) || none();
    },
    anyItem: (t) => {
      const list = items(t);
      return at(list, Math.floor(Math.random() * list.length)) || none();
    },
    nextItem: (t, [obj]) => neighbour(items(t), obj, 1) || none(),
    previousItem: (t, [obj]) => neighbour(items(t), obj, -1) || none(),
    everyItem: (t) => everyItem(items(t), spec.element),
    itemByRange(t, [from, to]) {
      if (indexed && spec.textRange && isIndex(from) && isIndex(to)) {
        const a = byIndex(t, from);
        const b = byIndex(t, to);
        if (!a || !b) return none();
        return a[TARGET].start <= b[TARGET].start ? spec.textRange(t, a, b) : spec.textRange(t, b, a);
      }
      const list = items(t);
      const a = indexIn(list, from);
      const b = indexIn(list, to);
      if (a < 0 || b < 0) return spec.textRange ? none() : toArray([]);
      const [lo, hi] = a <= b ? [a, b] : [b, a];
      if (spec.textRange) return spec.textRange(t, list[lo], list[hi]);
      return toArray(list.slice(lo, hi + 1));
    },
  };
  if (spec.byName) {
    methods.itemByName = (t, [n]) => items(t).find((x) => x.name === String(n)) || none();
  }
  if (spec.byID) {
    methods.itemByID = (t, [id]) => items(t).find((x) => x.id === Number(id)) || none();
  }
  if (spec.add) methods.add = (t, args) => spec.add(t, args);
  return declare(name, {
    props: { length: { get: (t) => (indexed ? indexed(t).length : items(t).length) } },
    methods,
    valid: (t) => t != null && (!spec.valid || spec.valid(t)),
    hasIsValid: false,
  });
}

function isIndex(key) {
  return typeof key === 'number' || (typeof key === 'string' && INDEX.test(key));
}

function indexIn(list, key) {
  if (typeof key === 'number' || (typeof key === 'string' && INDEX.test(key))) {
    const n = Number(key);
    const k = n < 0 ? list.length + n : n;
    return k >= 0 && k < list.length ? k : -1;
  }
  if (typeof key === 'string') return list.findIndex((x) => x.name === key);
  return list.findIndex((x) => sameTarget(x, key));
}

function sameTarget(a, b) {
  const ta = targetOf(a);
  const tb = targetOf(b);
  if (ta === tb) return true;
  return ta && tb && ta.flow !== undefined && ta.flow === tb.flow && ta.start === tb.start && ta.end === tb.end;
}

function neighbour(list, obj, step) {
  const i = list.findIndex((x) => sameTarget(x, obj));
  return i < 0 ? null : at(list, i + step < 0 ? list.length : i + step);
}

// A collection object: numeric property names read items.
function makeCollection(cls, target) {
  return new Proxy(make(cls, target), {
    get(obj, key, receiver) {
      if (typeof key === 'string' && INDEX.test(key)) return obj.item(Number(key));
      return Reflect.get(obj, key, receiver);
    },
  });
}

// everyItem(): reading a property gives an array of each item's value; calling a method calls it
// on every item; setting a property sets it on every item; getElements() gives the items. Each of
// these is one DOM operation, as in InDesign, however many items it touches. Of an empty
// collection it is an invalid object of the element class (isValid false): what some versions of
// InDesign give for its getElements() or properties differs from others, so here every use fails.
function everyItem(list, element) {
  if (!list.length) return emptyEveryItem(element);
  const proto = Object.getPrototypeOf(list[0]);
  return new Proxy(Object.create(proto), {
    get(obj, key) {
      if (key === 'getElements') return () => metered('call', () => toArray(list));
      if (typeof key === 'symbol') return key === TARGET ? list[0][TARGET] : undefined;
      if (isMethod(proto, key)) {
        return (...args) => metered('call', () => toArray(list.map((x) => x[key](...args))));
      }
      return metered('get', () => toArray(list.map((x) => x[key])));
    },
    set(obj, key, value) {
      metered('set', () => {
        for (const x of list) x[key] = value;
      });
      return true;
    },
  });
}

function emptyEveryItem(element) {
  return new Proxy(make(element, null), {
    get(obj, key, receiver) {
      if (key === 'getElements') return () => metered('call', () => fail('Object is invalid', 45));
      return Reflect.get(obj, key, receiver);
    },
  });
}

function isMethod(proto, key) {
  for (let p = proto; p; p = Object.getPrototypeOf(p)) {
    const d = Object.getOwnPropertyDescriptor(p, key);
    if (d) return typeof d.value === 'function';
  }
  return false;
}

module.exports = { collection, makeCollection };
