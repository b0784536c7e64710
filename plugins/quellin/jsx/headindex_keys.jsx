// 字典词条: the keywords of the front document, sent before the bodies of 自动生成页眉索引 and
// 测试当前页词条, which read the prefix's
//   ktype   0: paragraphs in a paragraph style, each up to its first space, U+3000 or tab;
//           1: each run of a character style;
//           2: each anchored text frame with a paragraph in a paragraph style (that paragraph);
//           3: each anchored text frame holding a run of a character style (that run)
//   kn      the style's place in allParagraphStyles (ktype 0, 2) or allCharacterStyles (1, 3)
// Keywords come in story order from the stories' own text (not overset text nor footnotes),
// trimmed, empty ones dropped; each belongs to the page its first character is on, an anchored
// frame's to its anchor's page.

// Per page (by documentOffset) its first and last keyword, [first, last]; pages without
// keywords are left out.
function kxKeywordsByPage(doc) {
    var byParagraph = ktype == 0 || ktype == 2;
    var styles = byParagraph ? doc.allParagraphStyles : doc.allCharacterStyles;
    if (kn < 1 || kn >= styles.length) return [];
    var pages = [];
    if (ktype < 2) kxStoryKeywords(doc, styles[kn], byParagraph, pages);
    else kxAnchoredKeywords(doc, styles[kn], byParagraph, pages);
    return pages;
}

function kxAddKeyword(pages, holders, word) {
    if (word === "" || holders.length === 0) return;  // empty, or overset
    var page = holders[0].parentPage;
    if (page === null) return;  // on the pasteboard
    var at = page.documentOffset;
    if (pages[at]) pages[at][1] = word;
    else pages[at] = [word, word];
}

function kxStoryKeywords(doc, style, byParagraph, pages) {
    var options = app.findChangeGrepOptions;
    var saved = [options.includeFootnotes, options.includeMasterPages];
    try {
        options.includeFootnotes = false;
        options.includeMasterPages = false;
        app.findGrepPreferences = NothingEnum.NOTHING;
        if (byParagraph) app.findGrepPreferences.appliedParagraphStyle = style;
        else app.findGrepPreferences.appliedCharacterStyle = style;
        var hits = doc.findGrep();
        for (var i = 0; i < hits.length; i++) {
            var word = kxKeyword(String(hits[i].contents), byParagraph);
            if (word !== "") kxAddKeyword(pages, hits[i].parentTextFrames, word);
        }
    } finally {
        app.findGrepPreferences = NothingEnum.NOTHING;
        options.includeFootnotes = saved[0];
        options.includeMasterPages = saved[1];
    }
}

// The anchored frames of every story, in anchor order.
function kxAnchoredKeywords(doc, style, byParagraph, pages) {
    if (doc.stories.length === 0) return;
    var stories = doc.stories.everyItem().getElements();
    for (var s = 0; s < stories.length; s++) {
        var anchored = stories[s].textFrames;
        if (anchored.length === 0) continue;
        var frames = anchored.everyItem().getElements();
        for (var f = 0; f < frames.length; f++) {
            var word = kxFrameKeyword(frames[f].parentStory, style, byParagraph);
            if (word !== "") kxAddKeyword(pages, frames[f].parent.parentTextFrames, word);
        }
    }
}

// An anchored frame's keyword: its first paragraph in the style, or its first run of it.
function kxFrameKeyword(story, style, byParagraph) {
    var parts = byParagraph ? story.paragraphs : story.textStyleRanges;
    if (parts.length === 0) return "";
    var styles = byParagraph ? parts.everyItem().appliedParagraphStyle : parts.everyItem().appliedCharacterStyle;
    for (var i = 0; i < styles.length; i++) {
        if (styles[i] == style) return kxKeyword(String(parts[i].contents), false);
    }
    return "";
}

// The keyword in a found text: trimmed; a paragraph's only up to its first space.
function kxKeyword(text, firstWordOnly) {
    text = text.replace(/^[\s\u3000]+/, "").replace(/[\s\u3000]+$/, "");
    if (firstWordOnly) text = text.replace(/[ \u3000\t][\s\S]*$/, "");
    return text;
}

// The keywords a page heads with: its own, else the last one before it (the entry that runs
// into the page); null before the first keyword.
function kxHeadWords(pages, at) {
    if (pages[at]) return pages[at];
    for (var i = at - 1; i >= 0; i--) {
        if (pages[i]) return [pages[i][1], pages[i][1]];
    }
    return null;
}

// "first—last", or one word when both are the same.
function kxSpan(words) {
    return words[0] == words[1] ? words[0] : words[0] + "\u2014" + words[1];
}
