'use strict';
// The plug-in's Chinese calendar against an independent one (npm lunar-javascript), every day of
// lunar years 1901 to 2099, as the panel writes them (style 4); and the days just outside the
// range, where the Chinese styles fall back to the Gregorian ones.
const test = require('node:test');
const assert = require('node:assert/strict');
const { morvexCompose } = require('./morvex_compose');
const { fromLunarJavascript, fromIcu } = require('../../plugins/morvex/calendar/lunar_sources');

const STEMS = '甲乙丙丁戊己庚辛壬癸';
const BRANCHES = '子丑寅卯辰巳午未申酉戌亥';
const ANIMALS = '鼠牛虎兔龙蛇马羊猴鸡狗猪';
const MONTHS = ['正月', '二月', '三月', '四月', '五月', '六月', '七月', '八月', '九月', '十月', '冬月', '腊月'];
const DIGITS = '一二三四五六七八九十';

function dayName(d) {
  if (d <= 10) return '初' + DIGITS[d - 1];
  if (d < 20) return '十' + DIGITS[d - 11];
  if (d === 20) return '二十';
  if (d < 30) return '廿' + DIGITS[d - 21];
  return '三十';
}

function expected({ year, month, leap, day }) {
  const mod = (a, n) => ((a % n) + n) % n;
  return STEMS[mod(year - 1864, 10)] + BRANCHES[mod(year - 1864, 12)] + '【' + ANIMALS[mod(year - 1900, 12)] + '】年' +
    (leap ? '闰' : '') + MONTHS[month - 1] + dayName(day);
}

function lines(settings) {
  return morvexCompose('texts', settings).trimEnd().split('\n').map((l) => l.split('\t'));
}

test('every day of lunar 1901-2099 as lunar-javascript reckons it', () => {
  const count = (Date.UTC(2100, 1, 8) - Date.UTC(1901, 1, 19)) / 86400000 + 1;
  const days = lines({ style: 4, today: '1901-02-19', count });
  assert.equal(days[days.length - 1][0], '2100-02-08');
  const wrong = [];
  for (const [iso, text] of days) {
    const [y, m, d] = iso.split('-').map(Number);
    const want = expected(fromLunarJavascript(y, m, d));
    if (text !== want) wrong.push(iso + ' ' + text + ' != ' + want);
  }
  assert.deepEqual(wrong.slice(0, 10), []);
});

test('outside the range the Chinese styles write the Gregorian texts', () => {
  assert.deepEqual(lines({ style: 4, today: '1901-02-18', count: 2 }),
    [['1901-02-18', '1901年02月18日'], ['1901-02-19', '辛丑【牛】年正月初一']]);
  assert.deepEqual(lines({ style: 3, today: '2100-02-08', count: 2 }),
    [['2100-02-08', '己未【羊】年腊月三十 星期一'], ['2100-02-09', '2100年02月09日 星期二']]);
});

test('the two independent sources agree on the days the shipped table was corrected on', () => {
  // lunar-javascript and ICU's calendar differ in some years, but not on the five corrected ones.
  for (const [y, m, d] of [[1960, 7, 24], [1989, 6, 4], [2025, 4, 28], [2089, 9, 4], [2097, 7, 8]]) {
    assert.deepEqual(fromLunarJavascript(y, m, d), fromIcu(y, m, d), y + '-' + m + '-' + d);
  }
});
