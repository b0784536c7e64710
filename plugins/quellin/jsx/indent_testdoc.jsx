// 缩进对齐 (创建测试文档): a new document with sample paragraphs for mode tt (0-4) in a frame
// inside the first page's margins, all of them selected, ready for 确定. Result: the number of
// paragraphs.

function kxIndentTestDocument() {
    var samples = [
        ["（一）自动缩进对齐：段落开头的序号之后插入“在此缩进”字符，换行后的文字与序号后的第一个字对齐。",
         "1. 序号可以是圆括号、方括号、顿号或句点的数字，也可以是中文数字。",
         "① 带圈数字和项目符号也能识别。",
         "▲ 项目符号之后的空格一并跳过。"],
        ["这一段将加上序号，换行后的文字与序号之后的第一个字对齐。",
         "空段不编号。", "", "序号从起始序号开始连续编排。"],
        ["这一段将加上项目符号，换行后的文字与符号之后的第一个字对齐。",
         "项目符号可在列表中选择。"],
        ["作者：冒号之后的文字对齐，换行后的文字与冒号后的第一个字对齐。",
         "出版社：中文冒号和英文冒号都可以。",
         "Publisher: English colons work too."],
        ["床前明月光", "疑是地上霜", "举头望明月", "低头思故乡"]
    ];
    var lines = samples[Math.max(0, Math.min(4, tt))];
    var doc = app.documents.add();
    var preferences = app.scriptPreferences;
    var oldUnit = preferences.measurementUnit;
    preferences.measurementUnit = MeasurementUnits.POINTS;
    try {
        var page = doc.pages.item(0);
        var m = page.marginPreferences;
        var b = page.bounds;
        var frame = page.textFrames.add({geometricBounds: [b[0] + m.top, b[1] + m.left, b[2] - m.bottom, b[3] - m.right]});
        frame.parentStory.contents = lines.join("\r");
        frame.parentStory.texts.item(0).select();
        return String(lines.length);
    } finally {
        preferences.measurementUnit = oldUnit;
    }
}

kxIndentTestDocument();
