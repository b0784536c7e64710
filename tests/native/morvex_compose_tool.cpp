// Composes morvex's scripts and date texts the way the panel does, for the ExtendScript tests:
//   morvex_compose date style=S target=T overwrite=O today=YYYY-MM-DD [offset=N]
//   morvex_compose label
//   morvex_compose direct BUTTON          (11012, 11013, 11014 or 11018)
//   morvex_compose texts style=S today=YYYY-MM-DD [offset=N] count=N
//   morvex_compose watermark-add|watermark-remove [size= angle= opacity= content= colour=N
//                  protect=0|1 password= repeated=]   (the controls' texts; unset: their start)
//   morvex_compose crop-marks [bleed= length= weight= kind=N]
//   morvex_compose batch-offset [action=N objects=N pages=N unit=N x= y= locked=0|1]
//   morvex_compose import-pdf path= [sp=N unit=N facing=0|1 scalex= scaley= h= v= top= bottom= left= right=]
//   morvex_compose font-pack index=N folder=PATH      (字体打包: −1 all the document's fonts)
//   morvex_compose footnote type=0..5 [style=N start= separator= prefix= suffix= custom= title=
//                  tag=N width= xspacing= yspacing= position=N align=N unit=N layout=N]
//                  (the controls' texts; unset: their start)
//   morvex_compose dimension [unit=N length=N size= mode=N unit-shown=0|1] | dimension-clear
//   morvex_compose text-effects effect=N [c1=c,m,y,k c2= c3=] (unset colours: those choosing the
//                  entry gives after 文本框特效-蓝云) | text-effects-restore
//   and the modes of morvex_layout_compose.h.
// Prints the script, or for "texts" one line per day from today + offset:
// "YYYY-MM-DD<TAB>text", or for a run the panel refuses "message N" (exit 3). Output in UTF-8.
#include <cstdio>
#include <iostream>
#include <map>
#include <string>

#include "compose_args.h"
#include "date_text.h"
#include "morvex_layout_compose.h"
#include "morvex_script.h"
#include "watermark_script.h"
#include "batch_offset_script.h"
#include "crop_marks_script.h"
#include "footnote_script.h"
#include "dimension_script.h"
#include "text_effects_script.h"
#include "import_pdf_script.h"
#include "font_pack_script.h"

using namespace kx::morvex;
using kx::test::toUtf8;

namespace {
int usage(const std::string& why) {
    std::cerr << "morvex_compose: " << why << "\n";
    return 2;
}

bool body(const std::string& name, std::u16string& text) {
    return kx::test::readUtf8File(std::string(KX_MORVEX_JSX_DIR) + "/" + name + ".jsx", text);
}

bool parseDate(const std::u16string& s, CivilDate& d) {
    return std::sscanf(toUtf8(s).c_str(), "%d-%d-%d", &d.year, &d.month, &d.day) == 3 &&
           isValidDate(d.year, d.month, d.day);
}

std::string iso(CivilDate d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buf;
}
// What the panel sends for 确定 (add) or 清除 of 添加水印, or the message it shows instead.
int watermark(const std::string& mode, int argc, char** argv) {
    WatermarkForm form;
    const std::map<std::string, std::u16string*> texts = {{"size", &form.size},         {"angle", &form.angle},
                                                          {"opacity", &form.opacity},   {"content", &form.content},
                                                          {"password", &form.password}, {"repeated", &form.repeated}};
    const std::string wrong = kx::test::takeArguments(argc, argv, 2, [&](const std::string& key, const std::u16string& value) {
        if (key == "colour") form.colourEntry = std::stoi(toUtf8(value));
        else if (key == "protect") form.protect = value == u"1";
        else if (texts.count(key)) *texts.at(key) = value;
        else return false;
        return true;
    });
    if (!wrong.empty()) return usage(wrong);
    std::u16string hashing, script;
    if (!body("password_hash", hashing) || !body(mode == "watermark-add" ? "watermark_add" : "watermark_remove", script))
        return usage("no watermark bodies");
    const WatermarkRun run = mode == "watermark-add" ? watermarkAdd(form, hashing, script) : watermarkRemove(form, hashing, script);
    if (run.message) {
        std::cout << "message " << run.message << "\n";
        return 3;
    }
    std::cout << toUtf8(run.script);
    return 0;
}
// What 确定 of 裁切标记 or 批量位移 sends for these control values.
int layoutTool(const std::string& mode, int argc, char** argv) {
    CropMarksForm crop;
    OffsetForm offset;
    const std::map<std::string, std::u16string*> texts = {
        {"bleed", &crop.bleed}, {"length", &crop.length}, {"weight", &crop.weight}, {"x", &offset.x}, {"y", &offset.y}};
    const std::map<std::string, int*> entries = {{"kind", &crop.kind},      {"action", &offset.action},
                                                 {"objects", &offset.objects}, {"pages", &offset.pages},
                                                 {"unit", &offset.unit}};
    const std::string wrong = kx::test::takeArguments(argc, argv, 2, [&](const std::string& key, const std::u16string& value) {
        if (key == "locked") offset.locked = value == u"1";
        else if (texts.count(key)) *texts.at(key) = value;
        else if (entries.count(key)) *entries.at(key) = std::stoi(toUtf8(value));
        else return false;
        return true;
    });
    if (!wrong.empty()) return usage(wrong);
    std::u16string script;
    if (!body(mode == "crop-marks" ? "crop_marks" : "batch_offset", script)) return usage("no body for " + mode);
    std::cout << toUtf8(mode == "crop-marks" ? cropMarksScript(crop, script) : batchOffsetScript(offset, script));
    return 0;
}
// What 导入PDF文件... sends once the file is chosen: the edits' texts read and clamped as the
// panel reads them.
int importPdf(int argc, char** argv) {
    ImportPdf run;
    const std::map<std::string, PdfField> fields = {{"scalex", kScaleX}, {"scaley", kScaleY},   {"h", kOffsetH},
                                                    {"v", kOffsetV},      {"top", kMarginTop},   {"bottom", kMarginBottom},
                                                    {"left", kMarginLeft}, {"right", kMarginRight}};
    const std::string wrong = kx::test::takeArguments(argc, argv, 2, [&](const std::string& key, const std::u16string& value) {
        if (key == "path") run.path = value;
        else if (key == "sp") run.startPage = std::stoi(toUtf8(value));
        else if (key == "unit") run.unit = std::stoi(toUtf8(value));
        else if (key == "facing") run.facing = value == u"1";
        else if (fields.count(key)) run.fields[fields.at(key)] = pdfField(fields.at(key), value);
        else return false;
        return true;
    });
    if (!wrong.empty()) return usage(wrong);
    std::u16string script;
    if (!body("import_pdf", script)) return usage("no import_pdf body");
    std::cout << toUtf8(importPdfScript(run, script));
    return 0;
}
// What 字体打包 sends for a font number and the packaging folder.
int fontPack(int argc, char** argv) {
    int index = -1;
    std::u16string folder;
    const std::string wrong = kx::test::takeArguments(argc, argv, 2, [&](const std::string& key, const std::u16string& value) {
        if (key == "index") index = std::stoi(toUtf8(value));
        else if (key == "folder") folder = value;
        else return false;
        return true;
    });
    if (!wrong.empty()) return usage(wrong);
    std::u16string script;
    if (!body("font_pack", script)) return usage("no font_pack body");
    std::cout << toUtf8(fontPackRun(script, index, folder));
    return 0;
}

// What 确定 of 脚注转换 sends for a conversion type and these control values.
int footnote(int argc, char** argv) {
    NumberingFields numbering{0, u"1", u"\\t", u"", u"", u"@,#,$,%,^,&,*"};
    SideNoteFields side{u"70", u"12", u"5"};
    std::u16string title = u"尾注";
    int type = 0, tag = 0;
    const std::map<std::string, std::u16string*> texts = {
        {"start", &numbering.start},   {"separator", &numbering.separator}, {"prefix", &numbering.prefix},
        {"suffix", &numbering.suffix}, {"custom", &numbering.custom},       {"title", &title},
        {"width", &side.width},        {"xspacing", &side.xSpacing},        {"yspacing", &side.ySpacing}};
    const std::map<std::string, int*> entries = {{"type", &type},          {"style", &numbering.style},
                                                 {"tag", &tag},            {"position", &side.position},
                                                 {"align", &side.alignment}, {"unit", &side.unit},
                                                 {"layout", &side.style}};
    const std::string wrong = kx::test::takeArguments(argc, argv, 2, [&](const std::string& key, const std::u16string& value) {
        if (texts.count(key)) *texts.at(key) = value;
        else if (entries.count(key)) *entries.at(key) = std::stoi(toUtf8(value));
        else return false;
        return true;
    });
    if (!wrong.empty()) return usage(wrong);
    static const char* const bodies[] = {"footnote_to_endnote", "endnote_to_footnote", "footnote_to_tagged",
                                         "tagged_to_footnote",  "footnote_to_sidenote", "sidenote_to_footnote"};
    std::u16string shared, script;
    if (type < 0 || type > 5 || !body("footnote_common", shared) || !body(bodies[type], script))
        return usage("footnote needs type=0..5");
    std::u16string run;
    if (type == 0) run = footnoteToEndnoteRun(shared, script, readNumbering(numbering), title);
    else if (type == 2 || type == 3) run = taggedRun(shared, script, tag);
    else if (type == 4) run = sideNotesRun(shared, script, readSideNotes(side));
    else run = plainFootnoteRun(shared, script);
    std::cout << toUtf8(run);
    return 0;
}

// What 确定 of 标注尺寸 sends for these control values.
int dimension(int argc, char** argv) {
    DimensionForm form;
    const std::map<std::string, int*> entries = {{"unit", &form.unit}, {"length", &form.length}, {"mode", &form.mode}};
    const std::string wrong = kx::test::takeArguments(argc, argv, 2, [&](const std::string& key, const std::u16string& value) {
        if (key == "size") form.size = value;
        else if (key == "unit-shown") form.showUnit = value == u"1";
        else if (entries.count(key)) *entries.at(key) = std::stoi(toUtf8(value));
        else return false;
        return true;
    });
    if (!wrong.empty()) return usage(wrong);
    std::u16string script;
    if (!body("dimension", script)) return usage("no dimension body");
    std::cout << toUtf8(dimensionScript(form, script));
    return 0;
}

// What 确定 of 文字特效 sends: the colours as the panel holds them after choosing entry 0, then
// the effect's entry, then any colour picked.
int textEffects(int argc, char** argv) {
    EffectColours colours{};
    chooseTextEffect(0, colours);
    int effect = -1;
    const std::string wrong = kx::test::takeArguments(argc, argv, 2, [&](const std::string& key, const std::u16string& value) {
        if (key == "effect") {
            effect = std::stoi(toUtf8(value));
            chooseTextEffect(effect, colours);
            return true;
        }
        if (key.size() != 2 || key[0] != 'c' || key[1] < '1' || key[1] > '3') return false;
        kx::Cmyk& c = colours[key[1] - '1'];
        return std::sscanf(toUtf8(value).c_str(), "%d,%d,%d,%d", &c.c, &c.m, &c.y, &c.k) == 4;
    });
    if (!wrong.empty()) return usage(wrong);
    if (effect < 0 || effect >= kTextEffectCount) return usage("effect=0..15 expected");
    std::u16string state, script;
    if (!body("text_effects_state", state) || !body("text_effects", script)) return usage("no text_effects bodies");
    script = state + script;
    std::cout << toUtf8(textEffectsScript(colours, effect, script));
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage("date, label, direct or texts expected");
    const std::string mode = argv[1];
    std::u16string script;
    if (mode == "label") {
        if (!body("add_label", script)) return usage("no add_label body");
        std::cout << toUtf8(script);
        return 0;
    }
    if (mode == "direct") {
        const std::map<std::string, std::string> bodies = {
            {"11012", "clear_pasteboard"}, {"11013", "fit_page"}, {"11014", "outlines"}, {"11018", "ungroup"}};
        auto b = argc == 3 ? bodies.find(argv[2]) : bodies.end();
        if (b == bodies.end() || !body(b->second, script)) return usage("direct needs 11012, 11013, 11014 or 11018");
        std::cout << toUtf8(script);
        return 0;
    }
    if (mode == "watermark-add" || mode == "watermark-remove") return watermark(mode, argc, argv);
    if (mode == "crop-marks" || mode == "batch-offset") return layoutTool(mode, argc, argv);
    if (mode == "import-pdf") return importPdf(argc, argv);
    if (mode == "font-pack") return fontPack(argc, argv);
    if (mode == "footnote") return footnote(argc, argv);
    if (mode == "dimension") return dimension(argc, argv);
    if (mode == "text-effects") return textEffects(argc, argv);
    if (mode == "dimension-clear") {
        if (!body("dimension_clear", script)) return usage("no dimension_clear body");
        std::cout << toUtf8(script);
        return 0;
    }
    if (mode == "text-effects-restore") {
        std::u16string state;
        if (!body("text_effects_state", state) || !body("text_effects_restore", script)) return usage("no restore bodies");
        std::cout << toUtf8(state + script);
        return 0;
    }
    if (const int done = kx::test::composeLayout(mode, argc, argv, body); done >= 0) return done;
    if (mode != "date" && mode != "texts") return usage("unknown mode " + mode);

    std::map<std::string, long long> numbers = {{"style", 0}, {"target", 0}, {"overwrite", 0}, {"offset", 0}, {"count", 1}};
    CivilDate today{0, 0, 0};
    const std::string wrong = kx::test::takeArguments(argc, argv, 2, [&](const std::string& key, const std::u16string& value) {
        if (key == "today") return parseDate(value, today);
        auto n = numbers.find(key);
        if (n == numbers.end()) return false;
        n->second = std::stoll(toUtf8(value));
        return true;
    });
    if (!wrong.empty()) return usage(wrong);
    if (today.year == 0) return usage("today=YYYY-MM-DD expected");
    const int style = static_cast<int>(numbers["style"]);
    if (mode == "date") {
        if (!body("date", script)) return usage("no date body");
        const std::u16string text = dateText(addDays(today, numbers["offset"]), style);
        std::cout << toUtf8(dateRun(script, static_cast<int>(numbers["target"]), numbers["overwrite"] != 0, text));
        return 0;
    }
    std::string out;
    for (long long i = 0; i < numbers["count"]; ++i) {
        const CivilDate d = addDays(today, numbers["offset"] + i);
        out += iso(d) + "\t" + toUtf8(dateText(d, style)) + "\n";
    }
    std::cout << out;
    return 0;
}
