'use strict';
// Building blocks of the scripting DOM that scripts see. A DOM object keeps its model target under
// a symbol (invisible to ES3 scripts); its class prototype carries only InDesign's own property and
// method names, so the fidelity check can read the exposed names off the prototypes.
const { currentRealm } = require('../es3');

const TARGET = Symbol('target');

// Every DOM class, by InDesign class name (exposed as script globals for instanceof/constructor).
const CLASSES = new Map();

// The DOM classes and the helpers several DOM modules share (swatchObject, application), filled
// by the modules that declare them; a module reaches the others' classes through it when it runs.
const dom = {};

function realm() {
  return currentRealm();
}

// InDesign's scripting errors.
function fail(message, number) {
  throw realm().error(message, number);
}

// DOM operations by kind, counted while `meter.counts` is set (Session's cost option). Each member
// access a script makes on a DOM object is one round trip across InDesign's scripting bridge:
// property reads (`get`) and writes (`set`), method calls (`call`), collection lookups (`lookup`:
// item(), [i], itemByName ...) and find/change calls (`find`). What the stand-in does inside one
// of them is not counted again (`depth`).
const COST_KINDS = ['get', 'set', 'call', 'lookup', 'find'];
const LOOKUPS = new Set(['item', 'itemByName', 'itemByID', 'itemByRange', 'firstItem', 'lastItem', 'middleItem',
  'anyItem', 'nextItem', 'previousItem', 'everyItem']);
const FINDS = /^(find|change)(Grep|Text|Glyph|Object|Transliterate)$/;
const meter = { counts: null, depth: 0 };

function zeroCost() {
  const counts = { total: 0 };
  for (const k of COST_KINDS) counts[k] = 0;
  return counts;
}

function callKind(name) {
  return FINDS.test(name) ? 'find' : LOOKUPS.has(name) ? 'lookup' : 'call';
}

// Runs fn as one DOM operation of the given kind.
function metered(kind, fn) {
  if (!meter.counts || meter.depth > 0) return fn();
  meter.counts[kind]++;
  meter.counts.total++;
  meter.depth++;
  try {
    return fn();
  } finally {
    meter.depth--;
  }
}

// Runs script code that a DOM operation calls back (doScript): its own DOM operations count.
function asScript(fn) {
  const depth = meter.depth;
  meter.depth = 0;
  try {
    return fn();
  } finally {
    meter.depth = depth;
  }
}

function invalid() {
  fail('Object is invalid', 45);
}

function defaultValid(target) {
  return target != null && !target.removed;
}

// Declares a DOM class. props: name -> { get(target, self), set(target, value, self) } (no set:
// read-only); methods: name -> fn(target, args, self). `valid` tells whether a target still exists;
// `hasIsValid` is false for classes without InDesign's isValid (collections).
function declare(name, { base = null, props = {}, methods = {}, valid, hasIsValid = true } = {}) {
  const cls = { [name]: class {} }[name];
  if (base) Object.setPrototypeOf(cls.prototype, base.prototype);
  cls.valid = valid || (base && base.valid) || defaultValid;
  const proto = cls.prototype;
  const targetOf = (self) => {
    const t = self[TARGET];
    if (!self.constructor.valid(t)) invalid();
    return t;
  };
  for (const [key, p] of Object.entries(props)) {
    Object.defineProperty(proto, key, {
      configurable: true,
      get() { return metered('get', () => p.get(targetOf(this), this)); },
      set(value) {
        metered('set', () => {
          if (!p.set) fail('Cannot set property "' + key + '": it is read only.', 30487);
          p.set(targetOf(this), value, this);
        });
      },
    });
  }
  for (const [key, fn] of Object.entries(methods)) {
    const kind = callKind(key);
    Object.defineProperty(proto, key, {
      configurable: true,
      writable: true,
      value: { [key](...args) { return metered(kind, () => fn(targetOf(this), args, this)); } }[key],
    });
  }
  if (!base && hasIsValid) {
    Object.defineProperty(proto, 'isValid', {
      configurable: true,
      get() { return metered('get', () => this.constructor.valid(this[TARGET])); },
    });
  }
  if (!base) {
    // As in InDesign, a DOM object owns its properties (not its methods), though here they live
    // on the class.
    Object.defineProperty(proto, 'hasOwnProperty', {
      configurable: true,
      writable: true,
      value: function hasOwnProperty(name) {
        const key = String(name);
        for (let p = Object.getPrototypeOf(this); p && p !== Object.prototype; p = Object.getPrototypeOf(p)) {
          const d = Object.getOwnPropertyDescriptor(p, key);
          if (d) return typeof d.get === 'function';
        }
        return Object.prototype.hasOwnProperty.call(this, key);
      },
    });
    Object.defineProperty(proto, 'toString', {
      configurable: true,
      writable: true,
      value: function toString() { return '[object ' + this.constructor.name + ']'; },
    });
  }
  CLASSES.set(name, cls);
  return cls;
}

function make(cls, target) {
  const obj = Object.create(cls.prototype);
  obj[TARGET] = target;
  return obj;
}

// One DOM object per model object, so == compares as it does in InDesign.
const cache = new WeakMap();
function wrapOnce(cls, target) {
  if (target == null) return null;
  let w = cache.get(target);
  if (!w) {
    w = make(cls, target);
    cache.set(target, w);
  }
  return w;
}

function targetOf(obj) {
  return obj != null && typeof obj === 'object' ? obj[TARGET] : undefined;
}

// Unwraps a DOM argument of class cls (or one of its subclasses); fails otherwise.
function expect(obj, cls, what) {
  if (obj == null || !(obj instanceof cls)) fail('Invalid value for ' + what + '.', 30477);
  const t = obj[TARGET];
  if (!obj.constructor.valid(t)) invalid();
  return t;
}

function toArray(items) {
  return realm().array(items);
}

// Elements of a script array argument (arrays from the script's realm fail Array.isArray here).
function fromArray(value, what) {
  if (value == null || typeof value !== 'object' || typeof value.length !== 'number') {
    fail('Invalid value for ' + what + '. Expected Array.', 30477);
  }
  return Array.prototype.slice.call(value);
}

function number(value, what) {
  const n = typeof value === 'string' ? parseFloat(value) : value;
  if (typeof n !== 'number' || !isFinite(n)) fail('Invalid value for ' + what + '. Expected number.', 30477);
  return n;
}

// Applies a withProperties / properties object to a DOM object, property by property.
function applyProperties(obj, props) {
  if (props == null) return;
  if (typeof props !== 'object') fail('Invalid value for withProperties.', 30477);
  for (const key in props) {
    if (Object.prototype.hasOwnProperty.call(props, key)) obj[key] = props[key];
  }
}

// Applies all of props but `skip` (a key a collection's add has used already, such as the name).
function applyPropertiesBut(obj, props, skip) {
  const rest = {};
  for (const k in props) if (k !== skip) rest[k] = props[k];
  applyProperties(obj, rest);
}

module.exports = {
  TARGET, CLASSES, dom, declare, make, wrapOnce, targetOf, expect, fail, invalid, realm, toArray,
  fromArray, number, applyProperties, applyPropertiesBut, meter, metered, zeroCost, asScript,
};
