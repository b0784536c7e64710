'use strict';
// One application session: the script engines and, later, the document model they see.
const { Engines } = require('./es3');

class Session {
  constructor({ timeoutMs, console } = {}) {
    this.engines = new Engines({ timeoutMs, console, install: () => {} });
  }

  run(script /* , undoName */) {
    return this.engines.run(script);
  }

  close() {}
}

module.exports = { Session };
