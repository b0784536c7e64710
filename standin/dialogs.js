'use strict';
// Dialogs a script can open, answered by what the test or the run command configured
// (--answer NAME=VALUE): saveDialog, openDialog and selectDialog take a path ("" cancels), confirm
// takes true/false, prompt takes the text to enter. Answers of one kind are used in order, the last
// one repeating; a kind without answers is cancelled. Every dialog is logged.

class Dialogs {
  constructor(answers = []) {
    this.answers = answers;
    this.log = []; // { dialog, prompt, filter, answer }
  }

  // The answer text for the next dialog of this kind, or null when it is cancelled.
  answer(dialog, prompt, filter) {
    const mine = this.answers.filter((a) => a.dialog === dialog);
    const used = this.log.filter((d) => d.dialog === dialog).length;
    const pick = mine.length ? mine[Math.min(used, mine.length - 1)].value : '';
    this.log.push({ dialog, prompt: prompt === undefined ? '' : String(prompt), filter: filter === undefined ? '' : String(filter), answer: pick });
    return pick === '' ? null : pick;
  }

  // ExtendScript's global alert, confirm and prompt.
  globals() {
    return {
      alert: (message) => {
        this.answer('alert', message);
      },
      confirm: (message) => /^(true|yes|1)$/i.test(this.answer('confirm', message) || ''),
      prompt: (message) => this.answer('prompt', message),
    };
  }
}

module.exports = { Dialogs };
