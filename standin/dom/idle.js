'use strict';
// Idle tasks (app.idleTasks) and the virtual clock that runs them. InDesign fires a task's onIdle
// listeners when it has been idle for the task's `sleep` milliseconds, and again `sleep` after each
// firing; sleep 0 rests the task. Here time stands still until the session's clock is advanced
// (advanceClock: the CLI's and server's --idle option, tests): every task falling due inside that
// time fires, in time order, its function listeners in the engine that added them (a persistent
// engine keeps its variables), its File listeners as scripts run on their own.
const { dom, declare, fail, wrapOnce, make } = require('./base');
const { currentRealm } = require('../es3');
const { collection } = require('./collection');
const { nextId } = require('../model/ids');

const ON_IDLE = 'onIdle';

dom.EventListener = declare('EventListener', {
  props: {
    eventType: { get: (l) => l.eventType },
    handler: { get: (l) => l.handler },
    id: { get: (l) => l.id },
  },
  methods: {
    remove: (l) => { l.removed = true; },
  },
});

dom.IdleEvent = declare('IdleEvent', {
  props: {
    eventType: { get: () => ON_IDLE },
    timeAllocated: { get: (e) => e.timeAllocated },
    parent: { get: (e) => wrapOnce(dom.IdleTask, e.task) },
    target: { get: (e) => wrapOnce(dom.IdleTask, e.task) },
  },
});
dom.IdleEvent.ON_IDLE = ON_IDLE;

function sleepValue(v) {
  const n = Number(v);
  if (!(n >= 0) || n !== Math.floor(n)) fail('Invalid value for set property "sleep".', 30477);
  return n;
}

function setSleep(t, v) {
  t.sleep = sleepValue(v);
  t.due = t.app.clock + t.sleep;
}

dom.IdleTask = declare('IdleTask', {
  props: {
    name: { get: (t) => t.name, set: (t, v) => { t.name = String(v); } },
    id: { get: (t) => t.id },
    index: { get: (t) => t.app.idleTasks.indexOf(t) },
    sleep: { get: (t) => t.sleep, set: setSleep },
    label: { get: (t) => t.label, set: (t, v) => { t.label = String(v); } },
    parent: { get: (t) => dom.application(t.app) },
  },
  methods: {
    addEventListener(t, [eventType, handler]) {
      if (String(eventType) !== ON_IDLE) fail('Invalid value for parameter "eventType".', 30477);
      const isFile = t.app.files.pathOf(handler) !== null && typeof handler !== 'string';
      if (typeof handler !== 'function' && !isFile) fail('Invalid value for parameter "handler".', 30477);
      const listener = { id: nextId(), eventType: ON_IDLE, handler, realm: currentRealm(), removed: false };
      t.listeners.push(listener);
      return wrapOnce(dom.EventListener, listener);
    },
    removeEventListener(t, [eventType, handler]) {
      const l = t.listeners.find((x) => !x.removed && x.eventType === String(eventType) && x.handler === handler);
      if (!l) return false;
      l.removed = true;
      return true;
    },
    remove(t) {
      t.removed = true;
      t.app.idleTasks.splice(t.app.idleTasks.indexOf(t), 1);
    },
    insertLabel: (t, [key, value]) => { t.labels.set(String(key), String(value)); },
    extractLabel: (t, [key]) => (t.labels.has(String(key)) ? t.labels.get(String(key)) : ''),
  },
});
dom.IdleTask.ON_IDLE = ON_IDLE;

dom.IdleTasks = collection('IdleTasks', {
  element: dom.IdleTask,
  byName: true,
  byID: true,
  items: (app) => app.idleTasks.map((t) => wrapOnce(dom.IdleTask, t)),
  add(app, [props]) {
    const t = { app, id: nextId(), name: '', label: '', sleep: 0, due: app.clock, listeners: [], labels: new Map(), removed: false };
    app.idleTasks.push(t);
    const obj = wrapOnce(dom.IdleTask, t);
    if (props != null) {
      for (const key in props) if (Object.prototype.hasOwnProperty.call(props, key)) obj[key] = props[key];
    }
    return obj;
  },
});

// Moves the clock on by ms, firing the tasks that fall due, earliest first. Listener errors go to
// the session's console, as InDesign shows them, and the clock goes on.
function advanceClock(app, ms, report = () => {}) {
  const end = app.clock + Math.max(0, Number(ms) || 0);
  for (let guard = 0; guard < 100000; guard++) {
    const due = app.idleTasks.filter((t) => t.sleep > 0 && t.due <= end).sort((a, b) => a.due - b.due)[0];
    if (!due) break;
    app.clock = Math.max(app.clock, due.due);
    due.due = app.clock + due.sleep;
    fire(app, due, report);
  }
  app.clock = end;
}

function fire(app, task, report) {
  for (const l of task.listeners.slice()) {
    if (l.removed || task.removed) continue;
    let r;
    if (typeof l.handler === 'function') {
      const event = make(dom.IdleEvent, { task, timeAllocated: task.sleep });
      r = app.engines.callIn(l.realm || app.engines.realmFor(null), l.handler, [event]);
    } else {
      const bytes = app.files.box.read(app.files.pathOf(l.handler));
      r = bytes ? app.engines.run(bytes.toString('utf8').replace(/^\uFEFF/, '')) : { error: 'the handler file is missing' };
    }
    if (r.error) report('idle task "' + task.name + '": ' + r.error + '\n');
  }
}

module.exports = { advanceClock };
