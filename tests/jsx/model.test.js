'use strict';
// The document model as scripts see it: collections, invalid objects, styles and swatches,
// sections, text and its attributes, tables and footnotes, doScript.
const test = require('node:test');
const assert = require('node:assert/strict');
const { sample, open, value } = require('./helpers');

const SMALL = {
  pages: 2,
  paragraphStyles: [{ name: '正文', pointSize: 10 }, { group: '标题', styles: [{ name: '一级', pointSize: 16 }] }],
  characterStyles: [{ name: '强调', fillColor: 'C=0 M=100 Y=0 K=0' }],
  stories: [{
    frames: [{ page: 0 }],
    paragraphs: [
      { style: '标题/一级', text: '第一章' },
      { style: '正文', runs: [{ text: '正文' }, { text: '重点', characterStyle: '强调' }, { footnote: '注一' }, { text: '结束' }] },
      { style: '正文', text: '表格前', table: [['甲', '乙'], ['丙', '']] },
    ],
  }],
};

function inSession(doc, fn) {
  const s = open(doc);
  try {
    fn((script) => value(s, 'var d = app.documents.item(0);' + script), s);
  } finally {
    s.close();
  }
}

test('collections: item, [i], negative indexes, names, invalid objects, everyItem, itemByRange', () => {
  inSession(SMALL, (v) => {
    assert.equal(v('var p = d.stories[0].paragraphs; [p.length, p.item(0).contents, p[-1].contents, p.lastItem().index].join("|")'),
      '3|第一章\r|表格前\u0016|12');
    assert.equal(v('var s = d.paragraphStyles.itemByName("没有"); String(s.isValid)'), 'false');
    assert.equal(v('try { d.paragraphStyles.itemByName("没有").name; "read" } catch (e) { e.message }'), 'Object is invalid');
    assert.equal(v('String(d.pages.item(5).isValid) + String(d.pages[1].isValid)'), 'falsetrue');
    assert.equal(v('d.paragraphStyleGroups.itemByName("标题").paragraphStyles.item("一级").parent.name'), '标题');
    assert.equal(v('d.stories[0].paragraphs.everyItem().contents.join("/")'), '第一章\r/正文重点\u0004结束\r/表格前\u0016');
    assert.equal(v('d.stories[0].characters.itemByRange(1, 2).contents'), '一章');
    // everyItem() of an empty collection: an invalid object, whatever is asked of it.
    assert.equal(v('var e = d.rectangles.everyItem(); String(e.isValid) + (e instanceof Rectangle)'), 'falsetrue');
    for (const use of ['getElements()', 'name', 'name = "x"', 'remove()']) {
      assert.equal(v('try { d.rectangles.everyItem().' + use + '; "worked" } catch (e) { e.message }'), 'Object is invalid', use);
    }
    assert.equal(v('var t = d.stories[0].paragraphs[0]; t.remove(); String(t.isValid) + d.stories[0].paragraphs.length'), 'true2');
  });
});

test('styles, groups, swatches and colours as the contents and index scripts use them', () => {
  inSession(SMALL, (v) => {
    assert.equal(v('var a = d.allParagraphStyles; var n = []; for (var i = 0; i < a.length; i++) n.push(a[i].name); n.join("|")'),
      '[No Paragraph Style]|[Basic Paragraph]|正文|一级');
    assert.equal(v('var s = d.paragraphStyles.add({name: "kestrix_pstyle"}); s.justification = Justification.LEFT_ALIGN;' +
      'd.allParagraphStyles[d.allParagraphStyles.length - 1].name + s.pointSize'), 'kestrix_pstyle12');
    assert.equal(v('try { d.paragraphStyles.add({name: "正文"}); "added" } catch (e) { "refused" }'), 'refused');
    assert.equal(v('String(d.characterStyles.add({name: "kestrix_cstyle"}).pointSize == NothingEnum.NOTHING)'), 'true');
    assert.equal(v('var sw = d.swatches; [sw.itemByName("Black").isValid, sw.itemByName("None").isValid, sw.itemByName("C=10 M=20 Y=30 K=40").isValid].join()'),
      'true,true,false');
    assert.equal(v('var c = d.colors.add({name: "C=10 M=20 Y=30 K=40", colorValue: [10, 20, 30, 40]});' +
      'd.swatches.itemByName("C=10 M=20 Y=30 K=40").colorValue.join(",") + "|" + (c instanceof Color) + (d.swatches.itemByName("None") instanceof Color)'),
    '10,20,30,40|truefalse');
    assert.equal(v('app.findGrepPreferences = NothingEnum.NOTHING; app.findGrepPreferences.fillColor = d.swatches.itemByName("C=0 M=100 Y=0 K=0");' +
      'var f = d.findGrep(); f.length + f[0].contents'), '1重点');
  });
});

test('sections: a new first section, then a page added before it, keep the body numbered from 1', () => {
  inSession({ pages: 3 }, (v) => {
    assert.equal(v('var s = d.sections.add(d.pages[0], {continueNumbering: false, pageNumberStart: 1});' +
      'var p = d.pages.add(LocationOptions.AT_BEGINNING); var n = []; for (var i = 0; i < d.pages.length; i++) n.push(d.pages[i].name);' +
      'n.join("|") + "/" + d.sections.length + "/" + (d.pages[1].appliedSection == s)'), '1|1|2|3/2/true');
    assert.equal(v('d.sections.add(d.pages[2], {pageNumberStyle: PageNumberStyle.UPPER_ROMAN, continueNumbering: false, pageNumberStart: 4});' +
      'd.pages[3].name + d.pages[2].appliedSection.length'), 'V2');
    assert.equal(v('try { d.sections[0].remove(); "removed" } catch (e) { "kept" }'), 'kept');
  });
});

test('text: contents, insertion, attributes, paragraph styles over whole paragraphs, special characters', () => {
  inSession(SMALL, (v) => {
    assert.equal(v('var p = d.stories[0].paragraphs[1]; [p.appliedParagraphStyle.name, p.characters[2].appliedCharacterStyle.name, p.characters[2].fillColor.name, p.pointSize].join("|")'),
      '正文|强调|C=0 M=100 Y=0 K=0|10');
    // Inserted text takes the formatting before the insertion point.
    assert.equal(v('var ip = d.stories[0].paragraphs[1].insertionPoints[4]; ip.contents = "很"; var c = d.stories[0].paragraphs[1].characters[4];' +
      'c.contents + c.appliedCharacterStyle.name'), '很强调');
    // A paragraph style set on part of a paragraph applies to all of it.
    assert.equal(v('d.stories[0].paragraphs[1].characters[0].appliedParagraphStyle = "一级"; d.stories[0].paragraphs[1].characters[-1].appliedParagraphStyle.name'), '一级');
    // Splitting a paragraph with a return gives two paragraphs with the same formatting.
    assert.equal(v('d.stories[0].paragraphs[0].insertionPoints[1].contents = "\\r"; d.stories[0].paragraphs.length + d.stories[0].paragraphs[1].appliedParagraphStyle.name'), '4一级');
    assert.equal(v('var t = d.stories[0].insertionPoints[0]; t.contents = SpecialCharacters.RIGHT_INDENT_TAB; var c = d.stories[0].characters[0];' +
      'String(c.contents == SpecialCharacters.RIGHT_INDENT_TAB) + (typeof c.contents) + d.stories[0].paragraphs[0].contents.length'), 'truenumber3');
    assert.equal(v('d.stories[0].characters[1].pointSize = 30; d.stories[0].characters[1].pointSize + "/" + d.stories[0].characters[2].pointSize'), '30/16');
    assert.equal(v('try { d.stories[0].characters[0].appliedParagraphStyle = "没有"; "set" } catch (e) { "refused" }'), 'refused');
  });
});

test('tables and footnotes: cell text, anchors, footnote text in searches when included', () => {
  inSession(SMALL, (v) => {
    assert.equal(v('var t = d.stories[0].tables[0]; [t.cells.length, t.cells[1].contents, t.cells.itemByName("1:0").contents, t.storyOffset.index, t.parent.id == d.textFrames[0].id].join("|")'),
      '4|乙|乙|15|true');
    assert.equal(v('app.findGrepPreferences = NothingEnum.NOTHING; app.findGrepPreferences.findWhat = "乙|丙"; var f = d.findGrep();' +
      'f.length + ":" + f[0].parent.constructor.name + ":" + f[0].index + ":" + f[0].parent.parent.storyOffset.index + ":" + f[0].parentTextFrames.length'),
    '2:Cell:0:15:1');
    assert.equal(v('app.findGrepPreferences.findWhat = "^$"; String(d.findGrep().length)'), '1');
    const notes = 'app.findGrepPreferences = NothingEnum.NOTHING; app.findGrepPreferences.findWhat = "注";';
    assert.equal(v(notes + 'app.findChangeGrepOptions.includeFootnotes = false; String(d.findGrep().length)'), '0');
    assert.equal(v(notes + 'app.findChangeGrepOptions.includeFootnotes = true; var f = d.findGrep(); f.length + f[0].parent.constructor.name + f[0].parent.storyOffset.index'),
      '1Footnote8');
    assert.equal(v('var n = d.stories[0].footnotes.add(LocationOptions.AFTER, d.stories[0].paragraphs[0].insertionPoints[1]); n.contents = "新注";' +
      'd.stories[0].footnotes.length + d.stories[0].footnotes[0].contents + d.stories[0].footnotes[1].contents'), '2新注\u0004\t注一');
    assert.equal(v('d.stories[0].paragraphs[1].remove(); d.stories[0].footnotes.length + "," + d.stories[0].tables.length'), '1,1');
  });
});

test('doScript runs functions and strings; the application preferences hold what scripts set', () => {
  const s = open(sample('empty'));
  try {
    assert.equal(value(s, 'app.doScript(function (a, b) { return a + b; }, ScriptLanguage.JAVASCRIPT, ["x", "y"], UndoModes.FAST_ENTIRE_SCRIPT, "name")'), 'xy');
    assert.equal(value(s, 'app.doScript("#targetengine \\"inner\\"\\nvar kept = 1; \\"ran\\"")'), 'ran');
    assert.equal(value(s, '#targetengine "inner"\nString(kept)'), '1');
    assert.equal(value(s, 'app.scriptPreferences.enableRedraw = false; app.scriptPreferences.userInteractionLevel = 1699640946;' +
      'String(app.scriptPreferences.enableRedraw) + (app.scriptPreferences.userInteractionLevel == UserInteractionLevels.NEVER_INTERACT)'), 'falsetrue');
    assert.equal(value(s, 'try { app.activeDocument.close(); app.activeDocument; "still" } catch (e) { app.documents.length + e.message }'), '0No documents are open.');
  } finally {
    s.close();
  }
});

test('the selection belongs to the front document: a new one has none, closing one takes its own', () => {
  inSession(SMALL, (run) => {
    assert.equal(run('app.selection = [d.stories.item(0).paragraphs.item(0)]; String(app.selection.length);'), '1');
    assert.equal(run('var n = app.documents.add(); String(app.selection.length);'), '0');
    assert.equal(run('app.documents.item(0).close(); app.selection[0].contents;'), '第一章\r');
    assert.equal(run('d.close(); String(app.selection.length);'), '0');
  });
});

test('DOM objects own their properties, as hasOwnProperty tells in InDesign', () => {
  const s = open(sample('book'));
  try {
    assert.equal(value(s, 'var st = app.activeDocument.stories[0], ip = st.insertionPoints[0], f = st.textContainers[0];' +
      '[ip.hasOwnProperty("parentStory"), f.hasOwnProperty("parentStory"), ip.hasOwnProperty("contents"),' +
      ' ip.hasOwnProperty("nosuch"), f.hasOwnProperty("findGrep")].join(",")'), 'true,true,true,false,false');
  } finally {
    s.close();
  }
});
