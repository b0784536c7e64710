'use strict';
// Puts the scripting DOM into a script context: `app`, the enumerations, the DOM classes (for
// instanceof and constructor checks) and ExtendScript's File and Folder.
require('./text');
require('./table');
require('./styles');
require('./gradients');
require('./units');
require('./layout');
require('./layers');
require('./hyperlinks');
require('./document');
require('./app');
const { dom, CLASSES } = require('./base');
const enums = require('../model/enums');

function installDom(realm, app) {
  const g = realm.global;
  for (const [name, cls] of CLASSES) g[name] = cls;
  for (const [name, values] of Object.entries(enums)) g[name] = realm.object(values);
  g.app = dom.application(app);
}

module.exports = { installDom };
