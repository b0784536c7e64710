// Two independent reckonings of the Chinese calendar, for checking the plug-in's lunar table:
// npm lunar-javascript (the table is corrected from it) and ICU's calendar "chinese" in node's
// Intl. Both give { year, month, leap, day } of a Gregorian date (year, month 1-12, day).
//     node lunar_sources.js FIRST LAST   prints "YEAR HEX" for lunar years FIRST..LAST, in the
//                                        table's format, from lunar-javascript
// Table format: bits 0-4 the day and 5-6 the month (1 January, 2 February) of the year's first
// day, bit 19 - k set when the k-th month (a leap month in its place) has 30 days, bits 20-23
// the leap month's number.
'use strict';

const { Solar, LunarYear } = require('lunar-javascript');

function fromLunarJavascript(year, month, day) {
    const l = Solar.fromYmd(year, month, day).getLunar();
    return { year: l.getYear(), month: Math.abs(l.getMonth()), leap: l.getMonth() < 0, day: l.getDay() };
}

const icuFormat = new Intl.DateTimeFormat('en-u-ca-chinese', { timeZone: 'UTC', year: 'numeric', month: 'numeric', day: 'numeric' });

function fromIcu(year, month, day) {
    const parts = {};
    for (const p of icuFormat.formatToParts(new Date(Date.UTC(year, month - 1, day)))) parts[p.type] = p.value;
    return { year: Number(parts.relatedYear), month: parseInt(parts.month, 10), leap: /bis$/.test(parts.month), day: Number(parts.day) };
}

// The table entry of lunar year `year`.
function entry(year) {
    const first = LunarYear.fromYear(year).getMonths().filter((m) => m.getYear() === year);
    const start = Solar.fromJulianDay(first[0].getFirstJulianDay());
    let bits = start.getDay() | start.getMonth() << 5;
    first.forEach((m, k) => {
        if (m.getDayCount() === 30) bits |= 1 << (19 - k);
        if (m.isLeap()) bits |= Math.abs(m.getMonth()) << 20;
    });
    return bits;
}

module.exports = { fromLunarJavascript, fromIcu, entry };

if (require.main === module) {
    const [first, last] = process.argv.slice(2).map(Number);
    for (let y = first; y <= last; y++) console.log(y, entry(y).toString(16).toUpperCase());
}
