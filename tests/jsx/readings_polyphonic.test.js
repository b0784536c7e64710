'use strict';
// Common polyphonic words, with their readings as a dictionary gives them (written for this test,
// from no data the word readings are made of): the index run by reading puts at least 95% of them
// under the right letter and in syllable order. A word counts as placed right when its header is
// its first syllable's letter and it belongs to the largest set of words whose order in the index
// is the order of their syllables and tones (the others would have to move).
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { open } = require('./helpers');
const { composeIndex, loadTable, doc, indexRows, lastStory, HEADERS } = require('./index_helpers');
const { DIR, tableValues } = require('./collation_files');

const WORDS = [
  ['银行', 'yin2 hang2'], ['行长', 'hang2 zhang3'], ['校对', 'jiao4 dui4'], ['行距', 'hang2 ju4'], ['长城', 'chang2 cheng2'],
  ['成长', 'cheng2 zhang3'], ['音乐', 'yin1 yue4'], ['乐队', 'yue4 dui4'], ['快乐', 'kuai4 le4'], ['重庆', 'chong2 qing4'],
  ['重要', 'zhong4 yao4'], ['重复', 'chong2 fu4'], ['朝代', 'chao2 dai4'], ['朝气', 'zhao1 qi4'], ['调查', 'diao4 cha2'],
  ['调整', 'tiao2 zheng3'], ['传记', 'zhuan4 ji4'], ['传说', 'chuan2 shuo1'], ['会计', 'kuai4 ji4'], ['了解', 'liao3 jie3'],
  ['便宜', 'pian2 yi2'], ['方便', 'fang1 bian4'], ['出差', 'chu1 chai1'], ['差别', 'cha1 bie2'], ['参差', 'cen1 ci1'],
  ['还原', 'huan2 yuan2'], ['还是', 'hai2 shi4'], ['大夫', 'dai4 fu1'], ['都市', 'du1 shi4'], ['地方', 'di4 fang1'],
  ['着急', 'zhao2 ji2'], ['着陆', 'zhuo2 lu4'], ['爱好', 'ai4 hao4'], ['好奇', 'hao4 qi2'], ['背包', 'bei1 bao1'],
  ['背景', 'bei4 jing3'], ['薄荷', 'bo4 he2'], ['薄弱', 'bo2 ruo4'], ['处理', 'chu3 li3'], ['处长', 'chu4 zhang3'],
  ['弹琴', 'tan2 qin2'], ['子弹', 'zi3 dan4'], ['应该', 'ying1 gai1'], ['答应', 'da1 ying5'], ['干净', 'gan1 jing4'],
  ['干部', 'gan4 bu4'], ['投降', 'tou2 xiang2'], ['降低', 'jiang4 di1'], ['角色', 'jue2 se4'], ['空调', 'kong1 tiao2'],
  ['空闲', 'kong4 xian2'], ['露面', 'lou4 mian4'], ['露天', 'lu4 tian1'], ['效率', 'xiao4 lv4'], ['率领', 'shuai4 ling3'],
  ['模样', 'mu2 yang4'], ['模范', 'mo2 fan4'], ['宁可', 'ning4 ke3'], ['宁静', 'ning2 jing4'], ['勉强', 'mian3 qiang3'],
  ['强大', 'qiang2 da4'], ['歌曲', 'ge1 qu3'], ['曲线', 'qu1 xian4'], ['数落', 'shu3 luo4'], ['数学', 'shu4 xue2'],
  ['相似', 'xiang1 si4'], ['宰相', 'zai3 xiang4'], ['兴趣', 'xing4 qu4'], ['兴奋', 'xing1 fen4'], ['削弱', 'xue1 ruo4'],
  ['血液', 'xue4 ye4'], ['尽管', 'jin3 guan3'], ['尽力', 'jin4 li4'], ['种植', 'zhong4 zhi2'], ['只有', 'zhi3 you3'],
  ['转动', 'zhuan4 dong4'], ['转变', 'zhuan3 bian4'], ['钻研', 'zuan1 yan2'], ['钻石', 'zuan4 shi2'], ['教书', 'jiao1 shu1'],
  ['教育', 'jiao4 yu4'], ['给予', 'ji3 yu3'], ['起哄', 'qi3 hong4'], ['附和', 'fu4 he4'], ['假期', 'jia4 qi1'],
  ['间隔', 'jian4 ge2'], ['将军', 'jiang1 jun1'], ['卡车', 'ka3 che1'], ['关卡', 'guan1 qia3'], ['厌恶', 'yan4 wu4'],
  ['测量', 'ce4 liang2'], ['淹没', 'yan1 mo4'], ['灾难', 'zai1 nan4'], ['屏息', 'bing3 xi1'], ['奇数', 'ji1 shu4'],
  ['反省', 'fan3 xing3'], ['盛饭', 'cheng2 fan4'], ['提防', 'di1 fang2'], ['恐吓', 'kong3 he4'], ['校长', 'xiao4 zhang3'],
  ['沉着', 'chen2 zhuo2'], ['记载', 'ji4 zai3'], ['载重', 'zai4 zhong4'], ['挣扎', 'zheng1 zha2'], ['扎实', 'zha1 shi2'],
  ['头发', 'tou2 fa5'], ['更加', 'geng4 jia1'], ['蛮横', 'man2 heng4'], ['几乎', 'ji1 hu1'], ['对称', 'dui4 chen4'],
  ['乘客', 'cheng2 ke4'], ['单于', 'chan2 yu2'], ['落枕', 'lao4 zhen3'], ['供给', 'gong1 ji3'], ['大厦', 'da4 sha4'],
  ['厦门', 'xia4 men2'], ['长江', 'chang2 jiang1'], ['行为', 'xing2 wei2'], ['行业', 'hang2 ye4'], ['仇人', 'chou2 ren2'],
  ['区别', 'qu1 bie2'], ['解放', 'jie3 fang4'], ['单位', 'dan1 wei4'], ['曾经', 'ceng2 jing1'], ['查看', 'cha2 kan4'],
  ['排行', 'pai2 hang2'], ['的确', 'di2 que4'], ['目的', 'mu4 di4'], ['看守', 'kan1 shou3'], ['难民', 'nan4 min2'],
  ['省份', 'sheng3 fen4'], ['朝廷', 'chao2 ting2'], ['处方', 'chu3 fang1'], ['调动', 'diao4 dong4'], ['调解', 'tiao2 jie3'],
  ['模具', 'mu2 ju4'], ['剥削', 'bo1 xue1'], ['称职', 'chen4 zhi2'], ['称呼', 'cheng1 hu1'], ['创伤', 'chuang1 shang1'],
  ['中奖', 'zhong4 jiang3'], ['少年', 'shao4 nian2'], ['人参', 'ren2 shen1'], ['松散', 'song1 san3'], ['倒霉', 'dao3 mei2'],
  ['睡觉', 'shui4 jiao4'], ['觉悟', 'jue2 wu4'], ['喝彩', 'he4 cai3'], ['量词', 'liang4 ci2'], ['屏幕', 'ping2 mu4'],
  ['悄然', 'qiao3 ran2'], ['吓人', 'xia4 ren2'], ['号码', 'hao4 ma3'], ['横行', 'heng2 xing2'], ['冲锋', 'chong1 feng1'],
  ['首都', 'shou3 du1'], ['睡着', 'shui4 zhao2'], ['空白', 'kong4 bai2'], ['银行行长', 'yin2 hang2 hang2 zhang3'],
];

const SYLLABLES = fs.readFileSync(path.join(DIR, 'syllables.txt'), 'utf8').split('\n').filter((l) => l && l[0] !== '#');
const readingOf = (text) => text.split(' ').map((s) => [SYLLABLES.indexOf(s.slice(0, -1)), Number(s.slice(-1))]);

// The order the readings give: syllables, then tones (1..4, then neutral); a key that ends first
// sorts first.
function byReading(a, b) {
  for (let i = 0; i < Math.min(a.length, b.length); i++) {
    if (a[i][0] !== b[i][0]) return a[i][0] - b[i][0];
    if (a[i][1] !== b[i][1]) return a[i][1] - b[i][1];
  }
  return a.length - b.length;
}

// How many words stand right in `rows` (the Chinese rows, headers [X] included), and which not.
function score(rows) {
  const place = new Map(), header = new Map();
  let letter = null;
  rows.forEach((row, i) => {
    if (/^\[.\]$/.test(row)) letter = row[1];
    else {
      place.set(row, i);
      header.set(row, letter);
    }
  });
  // Each word's rank by its readings (equal readings by their place), then the longest run of the
  // index's order that keeps those ranks increasing.
  const byRank = WORDS.slice().sort((a, b) => byReading(readingOf(a[1]), readingOf(b[1])) || place.get(a[0]) - place.get(b[0]));
  const rank = new Map(byRank.map(([w], i) => [w, i]));
  const inIndex = WORDS.map(([w]) => w).sort((a, b) => place.get(a) - place.get(b));
  const ordered = new Set(longestIncreasing(inIndex, (w) => rank.get(w)));
  const wrong = WORDS.filter(([w, text]) => header.get(w) !== text[0].toUpperCase() || !ordered.has(w)).map(([w]) => w);
  return { right: WORDS.length - wrong.length, wrong };
}

// The longest run of `items` whose values increase.
function longestIncreasing(items, value) {
  const tails = [], before = [];
  items.forEach((item, i) => {
    let lo = 0, hi = tails.length;
    while (lo < hi) {
      const mid = (lo + hi) >> 1;
      if (value(items[tails[mid]]) < value(item)) lo = mid + 1;
      else hi = mid;
    }
    before[i] = lo > 0 ? tails[lo - 1] : -1;
    tails[lo] = i;
  });
  const out = [];
  for (let i = tails.length ? tails[tails.length - 1] : -1; i >= 0; i = before[i]) out.push(items[i]);
  return out;
}

// The same rows as the table alone orders them (each character at its dd position, the header
// by the first character's bucket), for comparison.
function tableRows() {
  const dd = tableValues();
  const bounds = [['A', 200], ['B', 1087], ['C', 2408], ['D', 3411], ['E', 3590], ['F', 4206], ['G', 5029],
    ['H', 6098], ['J', 7709], ['K', 8263], ['L', 9825], ['M', 10627], ['N', 11105], ['O', 11139], ['P', 11755],
    ['Q', 12777], ['R', 13102], ['S', 14396], ['T', 15285], ['W', 15928], ['X', 17252], ['Y', 19216]];
  const letter = (word) => (bounds.find(([, bound]) => bound > dd.get(word[0])[0]) || ['Z'])[0];
  const key = (word) => [...word].map((c) => dd.get(c)[0]);
  const sorted = WORDS.map(([w]) => w).sort((a, b) => letter(a).localeCompare(letter(b)) ||
    byReading(key(a).map((p) => [p, 0]), key(b).map((p) => [p, 0])));
  const rows = [];
  for (const w of sorted) {
    if (!rows.length || letter(rows[rows.length - 1].word) !== letter(w)) rows.push({ text: `[${letter(w)}]` });
    rows.push({ text: w, word: w });
  }
  return rows.map((r) => r.text);
}

test('common polyphonic words: at least 95% under the right letter and in syllable order', (t) => {
  assert.equal(new Set(WORDS.map(([w]) => w)).size, WORDS.length);
  // Twenty entries a page, so that none is overset.
  const pages = [];
  WORDS.forEach(([w], i) => (i % 20 ? pages[pages.length - 1].push(w) : pages.push([pages.length, w])));
  const session = open(doc(pages.length, pages));
  let rows;
  try {
    loadTable(session);
    const r = session.run(composeIndex({ sort: 1 }, [['size', '14']]), '索引');
    assert.equal(r.error, undefined, r.error);
    rows = indexRows(lastStory(session.dump())).map((row) => row[0]);
  } finally {
    session.close();
  }
  const words = score(rows.slice(rows.indexOf(HEADERS[2]) + 1));
  assert.equal(rows.length - rows.indexOf(HEADERS[2]) - 1 - rows.filter((r) => /^\[.\]$/.test(r)).length, WORDS.length);
  const table = score(tableRows());
  // Of two words in each other's way, either may be the one named as moved.
  t.diagnostic(`with the word readings: ${words.right} of ${WORDS.length} right; to move: ${words.wrong.join(' ')}`);
  t.diagnostic(`by the table alone: ${table.right} of ${WORDS.length} right`);
  assert.ok(words.right >= 0.95 * WORDS.length, `${words.right} of ${WORDS.length}: ${words.wrong.join(' ')}`);
});
