#targetengine "kestrixindex"
// Word readings, for reading order in the engine kestrixindex beside the collation table dd. This
// is the start of chunk rd_01.jsx; the chunks after it fill `rd` (make_readings.js), the last one
// sets the stamp dd_check.jsx looks for. The index body, the conversion and 段落排序 call
// rdResolve.
//
// Readings are tokens, one per character: "-" for the reading the table files the character
// under, else syllable and tone ("hang2", tone 5 neutral, ü written v). A character read as the
// table files it keeps its place in dd. One read otherwise goes among the table's characters of
// that syllable and tone by its stroke count and code, or, where the table has none of that
// syllable and tone, after the last character of the syllables and tones before it. A place is
// four code units, so that comparing strings compares places: the dd position it stands at or
// after, 0 (at) or 1 + the rank of its syllable and tone, then strokes and code.
//
//   syl   rank -> syllable and tone, in table order ("a1" ... "zuo5"); rank: the reverse
//   st    syllable and tone -> the table's characters filed under it, by strokes and code
//   fix   character -> syllable and tone, for the few table characters kept at a fixed place
//         outside the order of their own syllable's list
//   t     Traditional -> Simplified
//   w     word -> its tokens; n surnames (one or two characters); f first-character readings
//   m     first character -> length of the longest word starting with it
//   memo  character + token -> place
var rd = { syl: [], rank: {}, st: {}, fix: {}, t: {}, w: {}, n: {}, f: {}, m: {}, memo: {}, stamp: "" };

// Letter buckets of dd's reading positions: the first whose bound exceeds a position; beyond them Z.
var RD_BUCKETS = [["A", 200], ["B", 1087], ["C", 2408], ["D", 3411], ["E", 3590], ["F", 4206], ["G", 5029],
    ["H", 6098], ["J", 7709], ["K", 8263], ["L", 9825], ["M", 10627], ["N", 11105], ["O", 11139], ["P", 11755],
    ["Q", 12777], ["R", 13102], ["S", 14396], ["T", 15285], ["W", 15928], ["X", 17252], ["Y", 19216]];

function rdSyllables(list) {
    var syllables = list.split(" ");
    for (var s = 0; s < syllables.length; s++) {
        for (var tone = 1; tone <= 5; tone++) {
            rd.rank[syllables[s] + tone] = rd.syl.length;
            rd.syl.push(syllables[s] + tone);
        }
    }
}

// The last chunk's statement: everything before it ran, so dd_check.jsx may answer "1". (A call,
// so that the chunk gives no text back.)
function rdStamp(stamp) {
    rd.stamp = stamp;
}

// Adds data to one part of rd; readings of words, surnames and first characters become token lists.
function rdAdd(part, values) {
    var into = rd[part], tokens = part == "w" || part == "n" || part == "f";
    for (var key in values) {
        if (!values.hasOwnProperty(key)) continue;
        into[key] = tokens ? values[key].split(" ") : values[key];
        if (part == "w" && !(rd.m[key.charAt(0)] >= key.length)) rd.m[key.charAt(0)] = key.length;
    }
}

function rdSimplified(text) {
    var out = "";
    for (var i = 0; i < text.length; i++) {
        var ch = text.charAt(i);
        out += rd.t.hasOwnProperty(ch) ? rd.t[ch] : ch;
    }
    return out;
}

function rdIdeographs(text) {
    return /^[\u4E00-\u9FA5]{1,8}$/.test(text);
}

// The user's own readings from elements "WORD|syl1 syl2 ..." (the prefix's rarr): a word of 1..8
// ideographs, one known syllable with tone 1..5 per character. Elements that do not fit are left
// out; of two elements for the same word the first stands. Null when none fits.
function rdOwn(list) {
    var own = { w: {}, m: {} }, any = false;
    for (var i = 0; list && i < list.length; i++) {
        var parts = String(list[i]).split("|");
        if (parts.length != 2 || !rdIdeographs(parts[0])) continue;
        var word = rdSimplified(parts[0]), tokens = parts[1].split(" "), fits = tokens.length == word.length;
        for (var k = 0; fits && k < tokens.length; k++) fits = rd.rank.hasOwnProperty(tokens[k]);
        if (!fits || own.w.hasOwnProperty(word)) continue;
        own.w[word] = tokens;
        if (!(own.m[word.charAt(0)] >= word.length)) own.m[word.charAt(0)] = word.length;
        any = true;
    }
    return any ? own : null;
}

// The tokens of the longest word of `words` (with `longest` by first character) at i, at least
// `shortest` characters long; null when there is none.
function rdLongest(words, longest, text, i, shortest) {
    var most = longest[text.charAt(i)];
    if (!most) return null;
    for (var length = Math.min(most, text.length - i); length >= shortest; length--) {
        var tokens = words[text.substr(i, length)];
        if (tokens) return tokens;
    }
    return null;
}

function rdTablePlace(ch) {
    var e = dd[ch];
    return e ? String.fromCharCode(e[0], 0, 0, 0) : null;
}

// The dd position of the last table character of the syllables and tones ranked below `rank`.
function rdAfterRank(rank) {
    for (var r = rank - 1; r >= 0; r--) {
        var list = rd.st[rd.syl[r]];
        if (list) return dd[list.charAt(list.length - 1)][0];
    }
    return 0;
}

// The place of ch read as `token`; null for a character outside the table.
function rdPlace(ch, token) {
    var e = dd[ch];
    if (!e || token == "-" || !rd.rank.hasOwnProperty(token) || rd.fix[ch] == token) return rdTablePlace(ch);
    var memo = ch + token;
    if (rd.memo.hasOwnProperty(memo)) return rd.memo[memo];
    var list = rd.st[token], code = ch.charCodeAt(0), anchor, lo = 0, hi = list ? list.length : 0;
    while (lo < hi) {
        var mid = (lo + hi) >> 1, other = list.charAt(mid), strokes = dd[other][1];
        if (strokes < e[1] || (strokes == e[1] && other.charCodeAt(0) < code)) lo = mid + 1;
        else hi = mid;
    }
    if (!list) anchor = rdAfterRank(rd.rank[token]);
    else if (lo < list.length && list.charAt(lo) == ch) return (rd.memo[memo] = rdTablePlace(ch));
    else anchor = lo > 0 ? dd[list.charAt(lo - 1)][0] : dd[list.charAt(0)][0] - 1;
    return (rd.memo[memo] = String.fromCharCode(anchor, rd.rank[token] + 1, e[1], code));
}

function rdBucketLetter(position) {
    for (var i = 0; i < RD_BUCKETS.length; i++) {
        if (RD_BUCKETS[i][1] > position) return RD_BUCKETS[i][0];
    }
    return "Z";
}

// How `key` reads: { places: each character's place (null for one outside the table), letter: the
// header letter of its first character }. Characters and words compare in Simplified form; from
// left to right, at each position the first of these decides the characters it covers: the
// longest of the user's words (own, from rdOwn, or null), in name mode (names) at the start a
// compound surname, then a single one, the longest word, at the start the first-character
// reading, the table's reading.
function rdResolve(key, names, own) {
    var text = rdSimplified(key), tokens = [], i = 0, k;
    while (i < text.length) {
        var hit = own ? rdLongest(own.w, own.m, text, i, 1) : null;
        if (!hit && names && i == 0) hit = rd.n[text.substr(0, 2)] || rd.n[text.charAt(0)] || null;
        if (!hit) hit = rdLongest(rd.w, rd.m, text, i, 2);
        if (!hit && i == 0) hit = rd.f[text.charAt(0)] || null;
        if (!hit) hit = ["-"];
        for (k = 0; k < hit.length; k++) tokens.push(hit[k]);
        i += hit.length;
    }
    var places = [];
    for (k = 0; k < key.length; k++) places.push(rdPlace(key.charAt(k), tokens[k]));
    var letter = "Z";
    if (places.length && places[0] != null) {
        letter = tokens[0] == "-" || !rd.rank.hasOwnProperty(tokens[0]) ? rdBucketLetter(dd[key.charAt(0)][0])
            : tokens[0].charAt(0) == "\u00EA" ? "E" : tokens[0].charAt(0).toUpperCase();
    }
    return { places: places, letter: letter };
}
