// 数据统计: counts what the scope holds and returns the report, one "label: n" line each.
// Set before this body: p1, the item (0 characters, 1 images, 2 anchored objects, 3 tables); p2, the
// scope (0 the document: every story not only on master spreads, overset text included; 1 the
// selected text, or the text shown in the selected frames; 2 the text shown in the active page's
// frames); mul, the report's language (1 Simplified Chinese, 2 Traditional Chinese, 3 English).
// Text is counted per code point over the scope's text, its tables' cells and its footnotes (a
// footnote without the number marker and separator InDesign starts it with):
//   characters: all but White_Space and InDesign's markers (U+0000-0008, U+000E-001F, U+FEFF,
//     U+FFFC, where tables, footnotes, anchored objects and page numbers sit);
//   with spaces: plus the white space that does not break lines (not U+000A-000D, U+0085,
//     U+2028, U+2029);
//   Chinese: Ideographic characters (〇 and the supplementary planes' ideographs once each);
//   words: longest runs of letters and decimal digits that are not Ideographic, one ' ’ - or .
//     between two of them joining them;
//   paragraphs: those holding a character.
// Anchored objects are the anchor characters (U+FFFC) of the scope's text. Sent after the frame's
// layout_page piece (the page) and the footnote conversions' shared piece (footnote_common: the
// separator, a note's lead). The body ends by setting
// cstr, the statement the plug-in evaluates; nothing is changed, and without a document the
// report is empty.

// BEGIN generated character classes (Unicode 15.0.0, tools/unicode_classes.js; do not edit)
var statWhiteSpace = "(?:[\\u0009-\\u000d\\u0020\\u0085\\u00a0\\u1680\\u2000-\\u200a\\u2028-\\u2029\\u202f\\u205f\\u3000])";
var statIdeographic = "(?:[\\u3006-\\u3007\\u3021-\\u3029\\u3038-\\u303a\\u3400-\\u4dbf\\u4e00-\\u9fff\\uf900-\\ufa6d\\ufa70-\\ufad9]|\\ud81b[\\udfe4]|\\ud81c[\\udc00-\\udfff]|[\\ud81d-\\ud820][\\udc00-\\udfff]|\\ud821[\\udc00-\\udff7]|\\ud822[\\udc00-\\udfff]|\\ud823[\\udc00-\\udcd5]|\\ud823[\\udd00-\\udd08]|\\ud82c[\\udd70-\\udefb]|\\ud840[\\udc00-\\udfff]|[\\ud841-\\ud868][\\udc00-\\udfff]|\\ud869[\\udc00-\\udedf]|\\ud869[\\udf00-\\udfff]|[\\ud86a-\\ud86c][\\udc00-\\udfff]|\\ud86d[\\udc00-\\udf39]|\\ud86d[\\udf40-\\udfff]|\\ud86e[\\udc00-\\udc1d]|\\ud86e[\\udc20-\\udfff]|[\\ud86f-\\ud872][\\udc00-\\udfff]|\\ud873[\\udc00-\\udea1]|\\ud873[\\udeb0-\\udfff]|[\\ud874-\\ud879][\\udc00-\\udfff]|\\ud87a[\\udc00-\\udfe0]|\\ud87e[\\udc00-\\ude1d]|\\ud880[\\udc00-\\udfff]|[\\ud881-\\ud883][\\udc00-\\udfff]|\\ud884[\\udc00-\\udf4a]|\\ud884[\\udf50-\\udfff]|[\\ud885-\\ud887][\\udc00-\\udfff]|\\ud888[\\udc00-\\udfaf])";
var statWordCharacter = "(?:[\\u0030-\\u0039\\u0041-\\u005a\\u0061-\\u007a\\u00aa\\u00b5\\u00ba\\u00c0-\\u00d6\\u00d8-\\u00f6\\u00f8-\\u02c1\\u02c6-\\u02d1\\u02e0-\\u02e4\\u02ec\\u02ee\\u0370-\\u0374\\u0376-\\u0377\\u037a-\\u037d\\u037f\\u0386\\u0388-\\u038a\\u038c\\u038e-\\u03a1\\u03a3-\\u03f5\\u03f7-\\u0481\\u048a-\\u052f\\u0531-\\u0556\\u0559\\u0560-\\u0588\\u05d0-\\u05ea\\u05ef-\\u05f2\\u0620-\\u064a\\u0660-\\u0669\\u066e-\\u066f\\u0671-\\u06d3\\u06d5\\u06e5-\\u06e6\\u06ee-\\u06fc\\u06ff\\u0710\\u0712-\\u072f\\u074d-\\u07a5\\u07b1\\u07c0-\\u07ea\\u07f4-\\u07f5\\u07fa\\u0800-\\u0815\\u081a\\u0824\\u0828\\u0840-\\u0858\\u0860-\\u086a\\u0870-\\u0887\\u0889-\\u088e\\u08a0-\\u08c9\\u0904-\\u0939\\u093d\\u0950\\u0958-\\u0961\\u0966-\\u096f\\u0971-\\u0980\\u0985-\\u098c\\u098f-\\u0990\\u0993-\\u09a8\\u09aa-\\u09b0\\u09b2\\u09b6-\\u09b9\\u09bd\\u09ce\\u09dc-\\u09dd\\u09df-\\u09e1\\u09e6-\\u09f1\\u09fc\\u0a05-\\u0a0a\\u0a0f-\\u0a10\\u0a13-\\u0a28\\u0a2a-\\u0a30\\u0a32-\\u0a33\\u0a35-\\u0a36\\u0a38-\\u0a39\\u0a59-\\u0a5c\\u0a5e\\u0a66-\\u0a6f\\u0a72-\\u0a74\\u0a85-\\u0a8d\\u0a8f-\\u0a91\\u0a93-\\u0aa8\\u0aaa-\\u0ab0\\u0ab2-\\u0ab3\\u0ab5-\\u0ab9\\u0abd\\u0ad0\\u0ae0-\\u0ae1\\u0ae6-\\u0aef\\u0af9\\u0b05-\\u0b0c\\u0b0f-\\u0b10\\u0b13-\\u0b28\\u0b2a-\\u0b30\\u0b32-\\u0b33\\u0b35-\\u0b39\\u0b3d\\u0b5c-\\u0b5d\\u0b5f-\\u0b61\\u0b66-\\u0b6f\\u0b71\\u0b83\\u0b85-\\u0b8a\\u0b8e-\\u0b90\\u0b92-\\u0b95\\u0b99-\\u0b9a\\u0b9c\\u0b9e-\\u0b9f\\u0ba3-\\u0ba4\\u0ba8-\\u0baa\\u0bae-\\u0bb9\\u0bd0\\u0be6-\\u0bef\\u0c05-\\u0c0c\\u0c0e-\\u0c10\\u0c12-\\u0c28\\u0c2a-\\u0c39\\u0c3d\\u0c58-\\u0c5a\\u0c5d\\u0c60-\\u0c61\\u0c66-\\u0c6f\\u0c80\\u0c85-\\u0c8c\\u0c8e-\\u0c90\\u0c92-\\u0ca8\\u0caa-\\u0cb3\\u0cb5-\\u0cb9\\u0cbd\\u0cdd-\\u0cde\\u0ce0-\\u0ce1\\u0ce6-\\u0cef\\u0cf1-\\u0cf2\\u0d04-\\u0d0c\\u0d0e-\\u0d10\\u0d12-\\u0d3a\\u0d3d\\u0d4e\\u0d54-\\u0d56\\u0d5f-\\u0d61\\u0d66-\\u0d6f\\u0d7a-\\u0d7f\\u0d85-\\u0d96\\u0d9a-\\u0db1\\u0db3-\\u0dbb\\u0dbd\\u0dc0-\\u0dc6\\u0de6-\\u0def\\u0e01-\\u0e30\\u0e32-\\u0e33\\u0e40-\\u0e46\\u0e50-\\u0e59\\u0e81-\\u0e82\\u0e84\\u0e86-\\u0e8a\\u0e8c-\\u0ea3\\u0ea5\\u0ea7-\\u0eb0\\u0eb2-\\u0eb3\\u0ebd\\u0ec0-\\u0ec4\\u0ec6\\u0ed0-\\u0ed9\\u0edc-\\u0edf\\u0f00\\u0f20-\\u0f29\\u0f40-\\u0f47\\u0f49-\\u0f6c\\u0f88-\\u0f8c\\u1000-\\u102a\\u103f-\\u1049\\u1050-\\u1055\\u105a-\\u105d\\u1061\\u1065-\\u1066\\u106e-\\u1070\\u1075-\\u1081\\u108e\\u1090-\\u1099\\u10a0-\\u10c5\\u10c7\\u10cd\\u10d0-\\u10fa\\u10fc-\\u1248\\u124a-\\u124d\\u1250-\\u1256\\u1258\\u125a-\\u125d\\u1260-\\u1288\\u128a-\\u128d\\u1290-\\u12b0\\u12b2-\\u12b5\\u12b8-\\u12be\\u12c0\\u12c2-\\u12c5\\u12c8-\\u12d6\\u12d8-\\u1310\\u1312-\\u1315\\u1318-\\u135a\\u1380-\\u138f\\u13a0-\\u13f5\\u13f8-\\u13fd\\u1401-\\u166c\\u166f-\\u167f\\u1681-\\u169a\\u16a0-\\u16ea\\u16f1-\\u16f8\\u1700-\\u1711\\u171f-\\u1731\\u1740-\\u1751\\u1760-\\u176c\\u176e-\\u1770\\u1780-\\u17b3\\u17d7\\u17dc\\u17e0-\\u17e9\\u1810-\\u1819\\u1820-\\u1878\\u1880-\\u1884\\u1887-\\u18a8\\u18aa\\u18b0-\\u18f5\\u1900-\\u191e\\u1946-\\u196d\\u1970-\\u1974\\u1980-\\u19ab\\u19b0-\\u19c9\\u19d0-\\u19d9\\u1a00-\\u1a16\\u1a20-\\u1a54\\u1a80-\\u1a89\\u1a90-\\u1a99\\u1aa7\\u1b05-\\u1b33\\u1b45-\\u1b4c\\u1b50-\\u1b59\\u1b83-\\u1ba0\\u1bae-\\u1be5\\u1c00-\\u1c23\\u1c40-\\u1c49\\u1c4d-\\u1c7d\\u1c80-\\u1c88\\u1c90-\\u1cba\\u1cbd-\\u1cbf\\u1ce9-\\u1cec\\u1cee-\\u1cf3\\u1cf5-\\u1cf6\\u1cfa\\u1d00-\\u1dbf\\u1e00-\\u1f15\\u1f18-\\u1f1d\\u1f20-\\u1f45\\u1f48-\\u1f4d\\u1f50-\\u1f57\\u1f59\\u1f5b\\u1f5d\\u1f5f-\\u1f7d\\u1f80-\\u1fb4\\u1fb6-\\u1fbc\\u1fbe\\u1fc2-\\u1fc4\\u1fc6-\\u1fcc\\u1fd0-\\u1fd3\\u1fd6-\\u1fdb\\u1fe0-\\u1fec\\u1ff2-\\u1ff4\\u1ff6-\\u1ffc\\u2071\\u207f\\u2090-\\u209c\\u2102\\u2107\\u210a-\\u2113\\u2115\\u2119-\\u211d\\u2124\\u2126\\u2128\\u212a-\\u212d\\u212f-\\u2139\\u213c-\\u213f\\u2145-\\u2149\\u214e\\u2183-\\u2184\\u2c00-\\u2ce4\\u2ceb-\\u2cee\\u2cf2-\\u2cf3\\u2d00-\\u2d25\\u2d27\\u2d2d\\u2d30-\\u2d67\\u2d6f\\u2d80-\\u2d96\\u2da0-\\u2da6\\u2da8-\\u2dae\\u2db0-\\u2db6\\u2db8-\\u2dbe\\u2dc0-\\u2dc6\\u2dc8-\\u2dce\\u2dd0-\\u2dd6\\u2dd8-\\u2dde\\u2e2f\\u3005\\u3031-\\u3035\\u303b-\\u303c\\u3041-\\u3096\\u309d-\\u309f\\u30a1-\\u30fa\\u30fc-\\u30ff\\u3105-\\u312f\\u3131-\\u318e\\u31a0-\\u31bf\\u31f0-\\u31ff\\ua000-\\ua48c\\ua4d0-\\ua4fd\\ua500-\\ua60c\\ua610-\\ua62b\\ua640-\\ua66e\\ua67f-\\ua69d\\ua6a0-\\ua6e5\\ua717-\\ua71f\\ua722-\\ua788\\ua78b-\\ua7ca\\ua7d0-\\ua7d1\\ua7d3\\ua7d5-\\ua7d9\\ua7f2-\\ua801\\ua803-\\ua805\\ua807-\\ua80a\\ua80c-\\ua822\\ua840-\\ua873\\ua882-\\ua8b3\\ua8d0-\\ua8d9\\ua8f2-\\ua8f7\\ua8fb\\ua8fd-\\ua8fe\\ua900-\\ua925\\ua930-\\ua946\\ua960-\\ua97c\\ua984-\\ua9b2\\ua9cf-\\ua9d9\\ua9e0-\\ua9e4\\ua9e6-\\ua9fe\\uaa00-\\uaa28\\uaa40-\\uaa42\\uaa44-\\uaa4b\\uaa50-\\uaa59\\uaa60-\\uaa76\\uaa7a\\uaa7e-\\uaaaf\\uaab1\\uaab5-\\uaab6\\uaab9-\\uaabd\\uaac0\\uaac2\\uaadb-\\uaadd\\uaae0-\\uaaea\\uaaf2-\\uaaf4\\uab01-\\uab06\\uab09-\\uab0e\\uab11-\\uab16\\uab20-\\uab26\\uab28-\\uab2e\\uab30-\\uab5a\\uab5c-\\uab69\\uab70-\\uabe2\\uabf0-\\uabf9\\uac00-\\ud7a3\\ud7b0-\\ud7c6\\ud7cb-\\ud7fb\\ufb00-\\ufb06\\ufb13-\\ufb17\\ufb1d\\ufb1f-\\ufb28\\ufb2a-\\ufb36\\ufb38-\\ufb3c\\ufb3e\\ufb40-\\ufb41\\ufb43-\\ufb44\\ufb46-\\ufbb1\\ufbd3-\\ufd3d\\ufd50-\\ufd8f\\ufd92-\\ufdc7\\ufdf0-\\ufdfb\\ufe70-\\ufe74\\ufe76-\\ufefc\\uff10-\\uff19\\uff21-\\uff3a\\uff41-\\uff5a\\uff66-\\uffbe\\uffc2-\\uffc7\\uffca-\\uffcf\\uffd2-\\uffd7\\uffda-\\uffdc]|\\ud800[\\udc00-\\udc0b]|\\ud800[\\udc0d-\\udc26]|\\ud800[\\udc28-\\udc3a]|\\ud800[\\udc3c-\\udc3d]|\\ud800[\\udc3f-\\udc4d]|\\ud800[\\udc50-\\udc5d]|\\ud800[\\udc80-\\udcfa]|\\ud800[\\ude80-\\ude9c]|\\ud800[\\udea0-\\uded0]|\\ud800[\\udf00-\\udf1f]|\\ud800[\\udf2d-\\udf40]|\\ud800[\\udf42-\\udf49]|\\ud800[\\udf50-\\udf75]|\\ud800[\\udf80-\\udf9d]|\\ud800[\\udfa0-\\udfc3]|\\ud800[\\udfc8-\\udfcf]|\\ud801[\\udc00-\\udc9d]|\\ud801[\\udca0-\\udca9]|\\ud801[\\udcb0-\\udcd3]|\\ud801[\\udcd8-\\udcfb]|\\ud801[\\udd00-\\udd27]|\\ud801[\\udd30-\\udd63]|\\ud801[\\udd70-\\udd7a]|\\ud801[\\udd7c-\\udd8a]|\\ud801[\\udd8c-\\udd92]|\\ud801[\\udd94-\\udd95]|\\ud801[\\udd97-\\udda1]|\\ud801[\\udda3-\\uddb1]|\\ud801[\\uddb3-\\uddb9]|\\ud801[\\uddbb-\\uddbc]|\\ud801[\\ude00-\\udf36]|\\ud801[\\udf40-\\udf55]|\\ud801[\\udf60-\\udf67]|\\ud801[\\udf80-\\udf85]|\\ud801[\\udf87-\\udfb0]|\\ud801[\\udfb2-\\udfba]|\\ud802[\\udc00-\\udc05]|\\ud802[\\udc08]|\\ud802[\\udc0a-\\udc35]|\\ud802[\\udc37-\\udc38]|\\ud802[\\udc3c]|\\ud802[\\udc3f-\\udc55]|\\ud802[\\udc60-\\udc76]|\\ud802[\\udc80-\\udc9e]|\\ud802[\\udce0-\\udcf2]|\\ud802[\\udcf4-\\udcf5]|\\ud802[\\udd00-\\udd15]|\\ud802[\\udd20-\\udd39]|\\ud802[\\udd80-\\uddb7]|\\ud802[\\uddbe-\\uddbf]|\\ud802[\\ude00]|\\ud802[\\ude10-\\ude13]|\\ud802[\\ude15-\\ude17]|\\ud802[\\ude19-\\ude35]|\\ud802[\\ude60-\\ude7c]|\\ud802[\\ude80-\\ude9c]|\\ud802[\\udec0-\\udec7]|\\ud802[\\udec9-\\udee4]|\\ud802[\\udf00-\\udf35]|\\ud802[\\udf40-\\udf55]|\\ud802[\\udf60-\\udf72]|\\ud802[\\udf80-\\udf91]|\\ud803[\\udc00-\\udc48]|\\ud803[\\udc80-\\udcb2]|\\ud803[\\udcc0-\\udcf2]|\\ud803[\\udd00-\\udd23]|\\ud803[\\udd30-\\udd39]|\\ud803[\\ude80-\\udea9]|\\ud803[\\udeb0-\\udeb1]|\\ud803[\\udf00-\\udf1c]|\\ud803[\\udf27]|\\ud803[\\udf30-\\udf45]|\\ud803[\\udf70-\\udf81]|\\ud803[\\udfb0-\\udfc4]|\\ud803[\\udfe0-\\udff6]|\\ud804[\\udc03-\\udc37]|\\ud804[\\udc66-\\udc6f]|\\ud804[\\udc71-\\udc72]|\\ud804[\\udc75]|\\ud804[\\udc83-\\udcaf]|\\ud804[\\udcd0-\\udce8]|\\ud804[\\udcf0-\\udcf9]|\\ud804[\\udd03-\\udd26]|\\ud804[\\udd36-\\udd3f]|\\ud804[\\udd44]|\\ud804[\\udd47]|\\ud804[\\udd50-\\udd72]|\\ud804[\\udd76]|\\ud804[\\udd83-\\uddb2]|\\ud804[\\uddc1-\\uddc4]|\\ud804[\\uddd0-\\uddda]|\\ud804[\\udddc]|\\ud804[\\ude00-\\ude11]|\\ud804[\\ude13-\\ude2b]|\\ud804[\\ude3f-\\ude40]|\\ud804[\\ude80-\\ude86]|\\ud804[\\ude88]|\\ud804[\\ude8a-\\ude8d]|\\ud804[\\ude8f-\\ude9d]|\\ud804[\\ude9f-\\udea8]|\\ud804[\\udeb0-\\udede]|\\ud804[\\udef0-\\udef9]|\\ud804[\\udf05-\\udf0c]|\\ud804[\\udf0f-\\udf10]|\\ud804[\\udf13-\\udf28]|\\ud804[\\udf2a-\\udf30]|\\ud804[\\udf32-\\udf33]|\\ud804[\\udf35-\\udf39]|\\ud804[\\udf3d]|\\ud804[\\udf50]|\\ud804[\\udf5d-\\udf61]|\\ud805[\\udc00-\\udc34]|\\ud805[\\udc47-\\udc4a]|\\ud805[\\udc50-\\udc59]|\\ud805[\\udc5f-\\udc61]|\\ud805[\\udc80-\\udcaf]|\\ud805[\\udcc4-\\udcc5]|\\ud805[\\udcc7]|\\ud805[\\udcd0-\\udcd9]|\\ud805[\\udd80-\\uddae]|\\ud805[\\uddd8-\\udddb]|\\ud805[\\ude00-\\ude2f]|\\ud805[\\ude44]|\\ud805[\\ude50-\\ude59]|\\ud805[\\ude80-\\udeaa]|\\ud805[\\udeb8]|\\ud805[\\udec0-\\udec9]|\\ud805[\\udf00-\\udf1a]|\\ud805[\\udf30-\\udf39]|\\ud805[\\udf40-\\udf46]|\\ud806[\\udc00-\\udc2b]|\\ud806[\\udca0-\\udce9]|\\ud806[\\udcff-\\udd06]|\\ud806[\\udd09]|\\ud806[\\udd0c-\\udd13]|\\ud806[\\udd15-\\udd16]|\\ud806[\\udd18-\\udd2f]|\\ud806[\\udd3f]|\\ud806[\\udd41]|\\ud806[\\udd50-\\udd59]|\\ud806[\\udda0-\\udda7]|\\ud806[\\uddaa-\\uddd0]|\\ud806[\\udde1]|\\ud806[\\udde3]|\\ud806[\\ude00]|\\ud806[\\ude0b-\\ude32]|\\ud806[\\ude3a]|\\ud806[\\ude50]|\\ud806[\\ude5c-\\ude89]|\\ud806[\\ude9d]|\\ud806[\\udeb0-\\udef8]|\\ud807[\\udc00-\\udc08]|\\ud807[\\udc0a-\\udc2e]|\\ud807[\\udc40]|\\ud807[\\udc50-\\udc59]|\\ud807[\\udc72-\\udc8f]|\\ud807[\\udd00-\\udd06]|\\ud807[\\udd08-\\udd09]|\\ud807[\\udd0b-\\udd30]|\\ud807[\\udd46]|\\ud807[\\udd50-\\udd59]|\\ud807[\\udd60-\\udd65]|\\ud807[\\udd67-\\udd68]|\\ud807[\\udd6a-\\udd89]|\\ud807[\\udd98]|\\ud807[\\udda0-\\udda9]|\\ud807[\\udee0-\\udef2]|\\ud807[\\udf02]|\\ud807[\\udf04-\\udf10]|\\ud807[\\udf12-\\udf33]|\\ud807[\\udf50-\\udf59]|\\ud807[\\udfb0]|\\ud808[\\udc00-\\udf99]|\\ud809[\\udc80-\\udd43]|\\ud80b[\\udf90-\\udff0]|\\ud80c[\\udc00-\\udfff]|\\ud80d[\\udc00-\\udc2f]|\\ud80d[\\udc41-\\udc46]|\\ud811[\\udc00-\\ude46]|\\ud81a[\\udc00-\\ude38]|\\ud81a[\\ude40-\\ude5e]|\\ud81a[\\ude60-\\ude69]|\\ud81a[\\ude70-\\udebe]|\\ud81a[\\udec0-\\udec9]|\\ud81a[\\uded0-\\udeed]|\\ud81a[\\udf00-\\udf2f]|\\ud81a[\\udf40-\\udf43]|\\ud81a[\\udf50-\\udf59]|\\ud81a[\\udf63-\\udf77]|\\ud81a[\\udf7d-\\udf8f]|\\ud81b[\\ude40-\\ude7f]|\\ud81b[\\udf00-\\udf4a]|\\ud81b[\\udf50]|\\ud81b[\\udf93-\\udf9f]|\\ud81b[\\udfe0-\\udfe1]|\\ud81b[\\udfe3]|\\ud82b[\\udff0-\\udff3]|\\ud82b[\\udff5-\\udffb]|\\ud82b[\\udffd-\\udffe]|\\ud82c[\\udc00-\\udd22]|\\ud82c[\\udd32]|\\ud82c[\\udd50-\\udd52]|\\ud82c[\\udd55]|\\ud82c[\\udd64-\\udd67]|\\ud82f[\\udc00-\\udc6a]|\\ud82f[\\udc70-\\udc7c]|\\ud82f[\\udc80-\\udc88]|\\ud82f[\\udc90-\\udc99]|\\ud835[\\udc00-\\udc54]|\\ud835[\\udc56-\\udc9c]|\\ud835[\\udc9e-\\udc9f]|\\ud835[\\udca2]|\\ud835[\\udca5-\\udca6]|\\ud835[\\udca9-\\udcac]|\\ud835[\\udcae-\\udcb9]|\\ud835[\\udcbb]|\\ud835[\\udcbd-\\udcc3]|\\ud835[\\udcc5-\\udd05]|\\ud835[\\udd07-\\udd0a]|\\ud835[\\udd0d-\\udd14]|\\ud835[\\udd16-\\udd1c]|\\ud835[\\udd1e-\\udd39]|\\ud835[\\udd3b-\\udd3e]|\\ud835[\\udd40-\\udd44]|\\ud835[\\udd46]|\\ud835[\\udd4a-\\udd50]|\\ud835[\\udd52-\\udea5]|\\ud835[\\udea8-\\udec0]|\\ud835[\\udec2-\\udeda]|\\ud835[\\udedc-\\udefa]|\\ud835[\\udefc-\\udf14]|\\ud835[\\udf16-\\udf34]|\\ud835[\\udf36-\\udf4e]|\\ud835[\\udf50-\\udf6e]|\\ud835[\\udf70-\\udf88]|\\ud835[\\udf8a-\\udfa8]|\\ud835[\\udfaa-\\udfc2]|\\ud835[\\udfc4-\\udfcb]|\\ud835[\\udfce-\\udfff]|\\ud837[\\udf00-\\udf1e]|\\ud837[\\udf25-\\udf2a]|\\ud838[\\udc30-\\udc6d]|\\ud838[\\udd00-\\udd2c]|\\ud838[\\udd37-\\udd3d]|\\ud838[\\udd40-\\udd49]|\\ud838[\\udd4e]|\\ud838[\\ude90-\\udead]|\\ud838[\\udec0-\\udeeb]|\\ud838[\\udef0-\\udef9]|\\ud839[\\udcd0-\\udceb]|\\ud839[\\udcf0-\\udcf9]|\\ud839[\\udfe0-\\udfe6]|\\ud839[\\udfe8-\\udfeb]|\\ud839[\\udfed-\\udfee]|\\ud839[\\udff0-\\udffe]|\\ud83a[\\udc00-\\udcc4]|\\ud83a[\\udd00-\\udd43]|\\ud83a[\\udd4b]|\\ud83a[\\udd50-\\udd59]|\\ud83b[\\ude00-\\ude03]|\\ud83b[\\ude05-\\ude1f]|\\ud83b[\\ude21-\\ude22]|\\ud83b[\\ude24]|\\ud83b[\\ude27]|\\ud83b[\\ude29-\\ude32]|\\ud83b[\\ude34-\\ude37]|\\ud83b[\\ude39]|\\ud83b[\\ude3b]|\\ud83b[\\ude42]|\\ud83b[\\ude47]|\\ud83b[\\ude49]|\\ud83b[\\ude4b]|\\ud83b[\\ude4d-\\ude4f]|\\ud83b[\\ude51-\\ude52]|\\ud83b[\\ude54]|\\ud83b[\\ude57]|\\ud83b[\\ude59]|\\ud83b[\\ude5b]|\\ud83b[\\ude5d]|\\ud83b[\\ude5f]|\\ud83b[\\ude61-\\ude62]|\\ud83b[\\ude64]|\\ud83b[\\ude67-\\ude6a]|\\ud83b[\\ude6c-\\ude72]|\\ud83b[\\ude74-\\ude77]|\\ud83b[\\ude79-\\ude7c]|\\ud83b[\\ude7e]|\\ud83b[\\ude80-\\ude89]|\\ud83b[\\ude8b-\\ude9b]|\\ud83b[\\udea1-\\udea3]|\\ud83b[\\udea5-\\udea9]|\\ud83b[\\udeab-\\udebb]|\\ud83e[\\udff0-\\udff9])";
// END generated character classes

var statMarkers = "[\\u0000-\\u0008\\u000e-\\u001f\\ufeff\\ufffc]";
var statBreaks = "[\\u000a-\\u000d\\u0085\\u2028\\u2029]";

// Report labels by language: characters, with spaces, Chinese, words, paragraphs, images, page,
// anchored objects, tables, rows, cells.
var statLabels = {
    1: ["字符数", "字符数(含空格)", "中文字数", "单词数", "段落数", "图片", "页", "定位对象", "表格", "行", "单元格"],
    2: ["字元數", "字元數(含空格)", "中文字數", "單詞數", "段落數", "圖片", "頁", "定位物件", "表格", "列", "儲存格"],
    3: ["Characters", "Characters with spaces", "Chinese characters", "Words", "Paragraphs", "Images", "page",
        "Anchored objects", "Tables", "Rows", "Cells"]
};

function statCount(text, expression) {
    var found = text.match(expression);
    return found ? found.length : 0;
}

function statTextCounts(text) {
    var pairs = statCount(text, /[\ud800-\udbff][\udc00-\udfff]/g);
    var white = statCount(text, new RegExp(statWhiteSpace, "g"));
    var breaks = statCount(text, new RegExp(statBreaks, "g"));
    var characters = text.length - pairs - white - statCount(text, new RegExp(statMarkers, "g"));
    var word = statWordCharacter + "+";
    var bare = text.replace(new RegExp("(?!\\r)" + statWhiteSpace + "|" + statMarkers, "g"), "");
    return [characters, characters + white - breaks, statCount(text, new RegExp(statIdeographic, "g")),
        statCount(text, new RegExp(word + "(?:['\\u2019.\\-]" + word + ")*", "g")), statCount(bare, /[^\r]+/g)];
}

function statClassName(object) {
    return object == null ? "" : object.constructor.name;
}

function statIsText(object) {
    var name = statClassName(object);
    return name == "Story" || name == "Text" || name == "InsertionPoint" || name == "Character" || name == "Word" ||
        name == "Line" || name == "Paragraph" || name == "TextColumn" || name == "TextStyleRange";
}

// Adds a holder's text (a story, a text range or a frame's text) with its tables and footnotes.
function statAddText(holder, found) {
    var contents = holder.contents, tables = holder.tables, notes = holder.footnotes, bodies, i;
    // A lone special character reads back as its SpecialCharacters value.
    found.texts.push(typeof contents == "string" ? contents : "?");
    for (i = 0; i < tables.length; i++) statAddTable(tables[i], found);
    if (notes.length == 0) return;
    bodies = notes.everyItem().contents;
    // A note of its marker alone reads back as a SpecialCharacters value: nothing to count.
    for (i = 0; i < bodies.length; i++) {
        if (typeof bodies[i] == "string") found.texts.push(bodies[i].substring(fnLead(bodies[i], found.separator)));
    }
}

function statAddTable(table, found) {
    var cells = table.cells;
    found.tables.push(table);
    if (cells.length) found.texts.push(cells.everyItem().contents.join("\r"));
}

function statAddFrames(items, found) {
    var i;
    for (i = 0; i < items.length; i++) {
        if (statClassName(items[i]) == "TextFrame") statAddText(items[i].texts[0], found);
    }
}

function statMasterFrames(doc) {
    var ids = {}, masters = doc.masterSpreads, frames, i, k;
    for (i = 0; i < masters.length; i++) {
        frames = masters[i].textFrames;
        for (k = 0; k < frames.length; k++) ids[frames[k].id] = true;
    }
    return ids;
}

function statOnlyOnMasters(story, masterIds) {
    var containers = story.textContainers, i;
    for (i = 0; i < containers.length; i++) {
        if (!masterIds[containers[i].id]) return false;
    }
    return containers.length > 0;
}

// A selected object's page items or graphics; none for objects without them (guides, cells).
function statMembers(object, name) {
    var members = null;
    try {
        members = object[name];
    } catch (e) {}
    return members == null ? [] : members;
}

// The scope's texts (with tables' cells and footnote bodies), tables and graphics.
function statScope(doc, scope) {
    var found = { texts: [], tables: [], graphics: [], separator: fnSeparator(doc) }, stories, masterIds, items, page, i;
    if (scope == 0) {
        stories = doc.stories;
        masterIds = statMasterFrames(doc);
        for (i = 0; i < stories.length; i++) {
            if (!statOnlyOnMasters(stories[i], masterIds)) statAddText(stories[i], found);
        }
        if (p1 == 1) found.graphics = doc.allGraphics;
    } else if (scope == 1) {
        items = app.selection;
        for (i = 0; i < items.length; i++) {
            if (statIsText(items[i])) statAddText(items[i], found);
            else if (statClassName(items[i]) == "Table") statAddTable(items[i], found);
            else if (statClassName(items[i]) == "TextFrame") statAddText(items[i].texts[0], found);
            else statAddFrames(statMembers(items[i], "allPageItems"), found);
            if (p1 == 1) found.graphics = found.graphics.concat(statMembers(items[i], "allGraphics"));
        }
    } else {
        page = kxLayoutPage(doc);
        statAddFrames(page.allPageItems, found);
        if (p1 == 1) found.graphics = page.allGraphics;
    }
    return found;
}

function statGraphicLine(graphic, labels) {
    var link = graphic.itemLink, page = graphic.parentPage;
    var name = link != null && link.isValid ? link.name : statClassName(graphic);
    return name + (page != null && page.isValid ? " (" + labels[6] + " " + page.name + ")" : "");
}

function statReport(item, scope, language) {
    var labels = statLabels[language] || statLabels[1], lines = [], found, counts, rows = 0, cells = 0, i;
    if (app.documents.length == 0) return "";
    found = statScope(app.activeDocument, scope);
    if (item == 0) {
        counts = statTextCounts(found.texts.join("\r"));
        for (i = 0; i < counts.length; i++) lines.push(labels[i] + ": " + counts[i]);
    } else if (item == 1) {
        lines.push(labels[5] + ": " + found.graphics.length);
        for (i = 0; i < found.graphics.length; i++) lines.push(statGraphicLine(found.graphics[i], labels));
    } else if (item == 2) {
        lines.push(labels[7] + ": " + statCount(found.texts.join("\r"), /\ufffc/g));
    } else {
        for (i = 0; i < found.tables.length; i++) {
            rows += found.tables[i].headerRowCount + found.tables[i].bodyRowCount + found.tables[i].footerRowCount;
            cells += found.tables[i].cells.length;
        }
        lines.push(labels[8] + ": " + found.tables.length, labels[9] + ": " + rows, labels[10] + ": " + cells);
    }
    return lines.join("\n");
}

var cstr = "statReport(p1, p2, mul)";
