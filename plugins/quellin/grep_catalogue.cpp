#include "grep_catalogue.h"

namespace kx::quellin {

namespace {

// Every slot in category order; each category owns a fixed range of slots, and a slot with an
// empty ID form is room that is never listed.
constexpr int kSlots[kGrepCategories] = {11, 32, 8, 13, 3, 7, 10, 4, 9, 5, 6, 8, 6, 10, 9, 5};

const GrepEntry kCatalogue[] = {
    // 0 数字
    {uR"(\d+)", u"[0-9]+", {u"1位或多位数字", u"1位或多位數字", u"1 or more consecutive digits"}},
    {uR"(\d{5})", u"[0-9]{5}", {u"5位连续数字", u"5位連續數字", u"5 consecutive digits"}},
    {uR"(\d{5,})", u"[0-9]{5,}", {u"至少5位数字", u"至少5位數字", u"At least 5 digits"}},
    {uR"(\d{4,6})", u"[0-9]{4,6}", {u"4-6位数字", u"4-6位數字", u"4-6 digit numbers"}},
    {uR"((?<!\d)0\d+)", uR"((?<!\d)0[0-9]+)", {u"零开头的数字", u"零開頭的數字", u"Zero starting digits"}},
    {uR"(-?(?<!0)[1-9]\d*(\.\d+)?)", uR"(-?(?<!0)[1-9][0-9]*(\.[0-9]+)?)",
     {u"非零开头的正负数", u"非零開頭的正負數", u"Non zero starting numbers"}},
    {uR"(-?\d+(\.\d+)?)", uR"(-?[0-9]+(\.[0-9]+)?)", {u"正负数字和小数", u"正負數字和小數", u"Numbers and decimals"}},
    {uR"(\d+\.\d{2}(?!\d))", uR"([0-9]+\.[0-9]{2}(?![0-9]))", {u"两位小数的正实数", u"兩位小數的正實數", u"A number with two decimal"}},
    // A class cannot hold a class: "[[0-9].]" would end at the first "]".
    {uR"(\-[1-9]\d*(?![\d.]))", uR"(\-[1-9][0-9]*(?![0-9.]))", {u"非零负整数", u"非零負整數", u"Non zero negative integers"}},
    {uR"((?<![\d.-])[1-9]\d*(?![\d.]))", uR"((?<![0-9.-])[1-9][0-9]*(?![0-9.]))",
     {u"非零正整数", u"非零正整數", u"Non zero positive integers"}},
    {uR"([\l\u\d~K_])", u"", {u"英数汉+下划线", u"英數漢+下劃線", u"Numbers Letters Chinese and _"}},

    // 1 字符
    {uR"(\t)", u"", {u"制表符", u"定位字元", u"Tab character"}},
    {uR"(\n)", u"", {u"强制换行", u"強制換行", u"Forced line break"}},
    {uR"(\r)", u"", {u"段落结束", u"段落結束", u"End of paragraph"}},
    {u"~8", u"\u2022", {u"项目符号 •", u"項目符號 •", u"Bullet character •"}},
    {u"~5", u"", {u"InDesign 元字符 ~5", u"InDesign 中繼字元 ~5", u"InDesign metacharacter ~5"}},
    {uR"(\\)", u"", {u"反斜杠 \\", u"反斜線 \\", u"Backslash character \\"}},
    {uR"(\^)", u"", {u"脱字符 ^", u"插入符號 ^", u"Caret character ^"}},
    {u"~2", u"\u00a9", {u"版权符号 ©", u"版權符號 ©", u"Copyright symbol ©"}},
    {u"~e", u"\u2026", {u"省略号 …", u"刪節號 …", u"Ellipsis …"}},
    {u"~7", u"\u00b6", {u"段落符号 ¶", u"段落符號 ¶", u"Paragraph symbol ¶"}},
    {u"~r", u"\u00ae", {u"注册商标符号 ®", u"註冊商標符號 ®", u"Registered trademark symbol ®"}},
    {u"~6", u"\u00a7", {u"章节符号 §", u"章節符號 §", u"Section symbol §"}},
    {u"~d", u"\u2122", {u"商标符号 ™", u"商標符號 ™", u"Trademark symbol ™"}},
    {uR"(\()", u"", {u"左圆括号 (", u"左圓括號 (", u"Open parenthesis ("}},
    {uR"(\))", u"", {u"右圆括号 )", u"右圓括號 )", u"Close parenthesis )"}},
    {uR"(\{)", u"", {u"左花括号 {", u"左大括號 {", u"Open brace {"}},
    {uR"(\})", u"", {u"右花括号 }", u"右大括號 }", u"Close brace }"}},
    {uR"(\[)", u"", {u"左方括号 [", u"左方括號 [", u"Open bracket ["}},
    {uR"(\])", u"", {u"右方括号 ]", u"右方括號 ]", u"Close bracket ]"}},
    {u"~_", u"\u2014", {u"全角破折号 —", u"全形破折號 —", u"Em dash —"}},
    {u"~=", u"\u2013", {u"半角破折号 –", u"半形破折號 –", u"En dash –"}},
    {u"~-", uR"(\x{00AD})", {u"自由连字符", u"任意連字號", u"Discretionary hyphen"}},
    {u"~~", uR"(\x{2011})", {u"不间断连字符", u"不斷行連字號", u"Nonbreaking hyphen"}},
    {uR"([\l\u])", u"[a-zA-Z]", {u"任意字母", u"任意字母", u"Any letter"}},
    {uR"([\l])", u"[a-z]", {u"任意小写字母", u"任意小寫字母", u"Any lowercase letter"}},
    {uR"([\u])", u"[A-Z]", {u"任意大写字母", u"任意大寫字母", u"Any uppercase letter"}},
    {uR"(\d)", u"[0-9]", {u"任意数字", u"任意數字", u"Any digit"}},
    {uR"([\l\u\d])", u"[a-zA-Z0-9]", {u"任意字母或数字", u"任意字母或數字", u"Any letter or digit"}},
    {u"~K", uR"(\p{Han})", {u"任意汉字", u"任意漢字", u"Any Chinese character"}},
    {uR"([\x{3040}-\x{309f}])", u"", {u"平假名", u"平假名", u"Hiragana"}},
    {uR"([\x{30A0}-\x{30ff}])", u"", {u"片假名", u"片假名", u"Katakana"}},
    {uR"([\x{600}-\x{6ff}])", u"", {u"阿拉伯文字", u"阿拉伯文字", u"Arabic characters"}},

    // 2 标志符: markers of InDesign objects, with no standard equivalent
    {u"~#", u"", {u"任意页码", u"任意頁碼", u"Any page number"}},
    {u"~N", u"", {u"当前页码", u"目前頁碼", u"Current page number"}},
    {u"~X", u"", {u"下转页码", u"下一頁碼", u"Next page number"}},
    {u"~V", u"", {u"上转页码", u"上一頁碼", u"Previous page number"}},
    {u"~x", u"", {u"章节标志符", u"章節標記", u"Section marker"}},
    {u"~a", u"", {u"定位对象标志符", u"錨定物件標記", u"Anchored object marker"}},
    {u"~F", u"", {u"脚注引用标志符", u"註腳參照標記", u"Footnote reference marker"}},
    {u"~I", u"", {u"索引标志符", u"索引標記", u"Index marker"}},

    // 3 空格
    {u"~m", uR"(\x{2003})", {u"全角空格", u"全形空格", u"Em space"}},
    {u"~>", uR"(\x{2002})", {u"半角空格", u"半形空格", u"En space"}},
    {u"~(", uR"(\x{3000})", {u"表意字空格", u"表意字空格", u"Ideographic space"}},
    {u"~3", uR"(\x{2004})", {u"三分之一空格", u"三分之一空格", u"Third space"}},
    {u"~4", uR"(\x{2005})", {u"四分之一空格", u"四分之一空格", u"Quarter space"}},
    {u"~%", uR"(\x{2006})", {u"六分之一空格", u"六分之一空格", u"Sixth space"}},
    {u"~f", uR"(\x{2001})", {u"齐行空格", u"齊行空格", u"Flush space"}},
    {u"~|", uR"(\x{200A})", {u"细空格", u"細空格", u"Hair space"}},
    {u"~S", uR"(\x{00A0})", {u"不间断空格", u"不斷行空格", u"Nonbreaking space"}},
    {u"~s", uR"(\x{202F})", {u"不间断空格（固定宽度）", u"不斷行空格（固定寬度）", u"Nonbreaking space (fixed width)"}},
    {u"~<", uR"(\x{2009})", {u"窄空格", u"窄空格", u"Thin space"}},
    {u"~/", uR"(\x{2007})", {u"数字空格", u"數字空格", u"Figure space"}},
    {u"~.", uR"(\x{2008})", {u"标点空格", u"標點空格", u"Punctuation space"}},

    // 4 引号
    {u"\"", u"", {u"双引号", u"雙引號", u"Double quotation marks"}},
    {u"'", u"", {u"单引号", u"單引號", u"Single quotation mark"}},
    {u"~\"", u"", {u"直双引号", u"直雙引號", u"Straight double quotation marks"}},

    // 5 分隔符号
    {u"~b", uR"(\r)", {u"段落返回符", u"段落返回符號", u"Paragraph return"}},
    {u"~M", u"", {u"分栏符", u"分欄符號", u"Column break"}},
    {u"~R", u"", {u"框架分隔符", u"框架分隔符號", u"Frame break"}},
    {u"~P", u"", {u"分页符", u"分頁符號", u"Page break"}},
    {u"~L", u"", {u"奇数页分页符", u"奇數頁分頁符號", u"Odd page break"}},
    {u"~E", u"", {u"偶数页分页符", u"偶數頁分頁符號", u"Even page break"}},
    {u"~k", uR"(\x{200B})", {u"自由换行符", u"任意換行符號", u"Discretionary line break"}},

    // 6 变量: text variables, with no standard equivalent
    {u"~v", u"", {u"任意变量", u"任意變數", u"Any variable"}},
    {u"~Y", u"", {u"动态页眉（段落样式）", u"動態頁首（段落樣式）", u"Running header (paragraph style)"}},
    {u"~Z", u"", {u"动态页眉（字符样式）", u"動態頁首（字元樣式）", u"Running header (character style)"}},
    {u"~u", u"", {u"自定义文本", u"自訂文字", u"Custom text"}},
    {u"~T", u"", {u"最后页码", u"最後頁碼", u"Last page number"}},
    {u"~H", u"", {u"章节编号", u"章節編號", u"Chapter number"}},
    {u"~O", u"", {u"创建日期", u"建立日期", u"Creation date"}},
    {u"~o", u"", {u"修改日期", u"修改日期", u"Modification date"}},
    {u"~D", u"", {u"输出日期", u"輸出日期", u"Output date"}},
    {u"~l", u"", {u"文件名", u"檔案名稱", u"File name"}},

    // 7 对齐缩进
    {u"~y", u"", {u"右对齐制表符", u"靠右縮排定位點", u"Right indent tab"}},
    {u"~i", u"", {u"在此缩进", u"在此縮排", u"Indent to here"}},
    {u"~h", u"", {u"在此结束嵌套样式", u"在此結束巢狀樣式", u"End nested style here"}},
    {u"~j", uR"(\x{200C})", {u"非连接符", u"非連結字元", u"Non-joiner"}},

    // 8 通配符
    {uR"(\d)", u"[0-9]", {u"任意数字", u"任意數字", u"Any digit"}},
    {uR"([\l\u])", u"[a-zA-Z]", {u"任意字母", u"任意字母", u"Any letter"}},
    {u".", u"", {u"任意字符（段落结束除外）", u"任意字元（段落結束除外）", u"Any character (but a paragraph end)"}},
    {uR"(\s)", u"", {u"任意空白", u"任意空白", u"Any white space"}},
    {uR"(\w)", u"", {u"任意单词字符", u"任意單字字元", u"Any word character"}},
    {uR"((?!\w).)", u"", {u"任意非单词字符", u"任意非單字字元", u"Any non-word character"}},
    {uR"(\u)", u"[A-Z]", {u"任意大写字母", u"任意大寫字母", u"Any uppercase letter"}},
    {uR"(\l)", u"[a-z]", {u"任意小写字母", u"任意小寫字母", u"Any lowercase letter"}},
    {u"~K", uR"(\p{Han})", {u"任意汉字", u"任意漢字", u"Any Chinese character"}},

    // 9 位置
    {uR"(\<)", uR"(\b(?=\w))", {u"单词开头", u"單字開頭", u"Beginning of word"}},
    {uR"(\>)", uR"(\b(?<=\w))", {u"单词结尾", u"單字結尾", u"End of word"}},
    {uR"(\b)", u"", {u"单词边界", u"單字邊界", u"Word boundary"}},
    {u"^", u"", {u"段落开头", u"段落開頭", u"Beginning of paragraph"}},
    {u"$", u"", {u"段落结尾", u"段落結尾", u"End of paragraph"}},

    // 10 重复: quantifiers, completed in Find/Change
    {u"?", u"", {u"零次或一次", u"零次或一次", u"Zero or one time"}},
    {u"*", u"", {u"零次或多次", u"零次或多次", u"Zero or more times"}},
    {u"+", u"", {u"一次或多次", u"一次或多次", u"One or more times"}},
    {u"??", u"", {u"零次或一次（最短匹配）", u"零次或一次（最短匹配）", u"Zero or one time (shortest match)"}},
    {u"*?", u"", {u"零次或多次（最短匹配）", u"零次或多次（最短匹配）", u"Zero or more times (shortest match)"}},
    {u"+?", u"", {u"一次或多次（最短匹配）", u"一次或多次（最短匹配）", u"One or more times (shortest match)"}},

    // 11 匹配
    {u"()", u"", {u"标记子表达式", u"標記子運算式", u"Marking subexpression"}},
    {u"(?:)", u"", {u"非标记子表达式", u"非標記子運算式", u"Non-marking subexpression"}},
    {u"[]", u"", {u"字符集", u"字元集", u"Character set"}},
    {u"|", u"", {u"或", u"或", u"Or"}},
    {u"(?<=)", u"", {u"肯定后顾", u"肯定後顧", u"Positive lookbehind"}},
    {u"(?<!)", u"", {u"否定后顾", u"否定後顧", u"Negative lookbehind"}},
    {u"(?=)", u"", {u"肯定预查", u"肯定預查", u"Positive lookahead"}},
    {u"(?!)", u"", {u"否定预查", u"否定預查", u"Negative lookahead"}},

    // 12 修饰符
    {u"(?-i)", u"", {u"区分大小写", u"區分大小寫", u"Case-sensitive"}},
    {u"(?i)", u"", {u"不区分大小写", u"不區分大小寫", u"Case-insensitive"}},
    {u"(?-m)", u"", {u"多行关闭", u"多行關閉", u"Multiline off"}},
    {u"(?m)", u"", {u"多行开启", u"多行開啟", u"Multiline on"}},
    {u"(?-s)", u"", {u"单行关闭", u"單行關閉", u"Single-line off"}},
    {u"(?s)", u"", {u"单行开启", u"單行開啟", u"Single-line on"}},

    // 13 Posix
    {u"[[:alnum:]]", u"", {u"字母和数字", u"字母和數字", u"Letters and digits"}},
    {u"[[:alpha:]]", u"", {u"字母", u"字母", u"Letters"}},
    {u"[[:digit:]]", u"", {u"数字", u"數字", u"Digits"}},
    {u"[[:lower:]]", u"", {u"小写字母", u"小寫字母", u"Lowercase letters"}},
    {u"[[:upper:]]", u"", {u"大写字母", u"大寫字母", u"Uppercase letters"}},
    {u"[[:punct:]]", u"", {u"标点符号", u"標點符號", u"Punctuation"}},
    {u"[[:space:]]", u"", {u"空白字符", u"空白字元", u"White space"}},
    {u"[[:word:]]", u"", {u"单词字符", u"單字字元", u"Word characters"}},
    {u"[[:xdigit:]]", u"", {u"十六进制数字", u"十六進位數字", u"Hexadecimal digits"}},
    {u"[[=a=]]", u"", {u"与a同类的字母（含重音）", u"與a同類的字母（含重音）", u"Letters like a (any accent)"}},

    // 14 实用匹配
    {uR"([\l\u\d]+[-.]*[\l\u\d]+@[\l\u\d]+[-.]*[\l\u\d]+\.[\l\u\d]+)",
     uR"([a-zA-Z0-9]+[-.]*[a-zA-Z0-9]+@[a-zA-Z0-9]+[-.]*[a-zA-Z0-9]+\.[a-zA-Z0-9]+)",
     {u"电子邮件地址", u"電子郵件地址", u"E-mail address"}},
    {uR"([\l\u]+\.[\l\u]+\.[\l\u]+)", uR"([a-zA-Z]+\.[a-zA-Z]+\.[a-zA-Z]+)",
     {u"域名（如 www.example.com）", u"網域名稱（如 www.example.com）", u"Domain name (like www.example.com)"}},
    // "&", not the HTML escape "&amp;": a URL would swallow a following ";".
    {uR"((http|ftp|https):\/\/[\w\-_]+(\.[\w\-_]+)+([\w\-\.,@?^=%&:/~\+#]*[\w\-\@?^=%&/~\+#])?)", u"",
     {u"网址", u"網址", u"Web address (URL)"}},
    {uR"(1[3-9]\d{9})", uR"(1[3-9][0-9]{9})", {u"手机号码", u"手機號碼", u"Mobile phone number"}},
    {uR"([1-9]\d{5}(19|20)\d{2}((0[1-9])|(1[0-2]))(([0-2][1-9])|10|20|30|31)\d{3}[Xx\d])",
     uR"([1-9][0-9]{5}(19|20)[0-9]{2}((0[1-9])|(1[0-2]))(([0-2][1-9])|10|20|30|31)[0-9]{3}[Xx0-9])",
     {u"身份证号码", u"身分證號碼", u"ID card number"}},
    {uR"([12]\d{3}\-((0[1-9]|(1[0-2])))\-(([0-2][1-9])|10|20|30|31))",
     uR"([12][0-9]{3}\-((0[1-9]|(1[0-2])))\-(([0-2][1-9])|10|20|30|31))",
     {u"日期（年-月-日）", u"日期（年-月-日）", u"Date (year-month-day)"}},
    {uR"([1-9]\d{5})", u"[1-9][0-9]{5}", {u"邮政编码", u"郵遞區號", u"Postal code"}},
    {uR"((\d{1,3}\.){3}\d{1,3})", uR"(([0-9]{1,3}\.){3}[0-9]{1,3})", {u"IP地址", u"IP位址", u"IP address"}},
    {u"[āáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜüêɑ\uE7C7ńňɡａ-ｚＡ-ＺA-Za-z]+", u"", {u"汉语拼音", u"漢語拼音", u"Chinese pinyin"}},

    // 15 特殊定位
    {uR"(\z)", u"", {u"文章(单元格)结尾", u"文章(單元格)結尾", u"End of story (cell)"}},
    {u"^$", u"", {u"表格空单元格", u"表格空單元格", u"Table empty cell"}},
    {uR"((?<=[\l\u])\d+)", u"", {u"字母后的数字", u"字母後的數字", u"Number after letter"}},
    {},
    {},
};

constexpr int slotCount() {
    int n = 0;
    for (int size : kSlots) n += size;
    return n;
}
static_assert(sizeof kCatalogue / sizeof kCatalogue[0] == slotCount(), "one entry per catalogue slot");

}  // namespace

int grepCategoryText(int category) { return 216 + category; }

std::vector<GrepEntry> grepEntries(int category) {
    std::vector<GrepEntry> out;
    if (category < 0 || category >= kGrepCategories) return out;
    int first = 0;
    for (int c = 0; c < category; ++c) first += kSlots[c];
    for (int i = first; i < first + kSlots[category]; ++i)
        if (!kCatalogue[i].idForm.empty()) out.push_back(kCatalogue[i]);
    return out;
}

std::u16string_view grepDescription(const GrepEntry& entry, int language) {
    return entry.description[language >= 1 && language <= 3 ? language - 1 : 0];
}

}  // namespace kx::quellin
