#include "width_script.h"

#include "script_text.h"

namespace kx::quellin {

namespace {
int inList(int index, int size) { return index >= 0 && index < size ? index : 0; }
}  // namespace

std::u16string widthScript(const WidthOptions& o, std::u16string_view body) {
    return fillFormat(u"var t1=%d;\nvar t2=%d;\nvar t3=%d;\nvar t4=%d;\nvar t5=%d;\nvar t6=%d;\n",
                      {o.toFull ? 1 : 0, o.wholeDocument ? 1 : 0, o.spaces ? 1 : 0, o.punctuation ? 1 : 0,
                       o.letters ? 1 : 0, o.digits ? 1 : 0}) +
           std::u16string(body);
}

std::u16string addSeparatorsScript(const SeparatorOptions& o, std::u16string_view body) {
    return fillFormat(u"var t1=%d;\nvar t2=%d;\nvar t3=%d;\nvar t4=%d;\n",
                      {o.wholeDocument ? 1 : 0, o.tablesOnly ? 1 : 0, inList(o.separator, 2), inList(o.prefix, 4)}) +
           std::u16string(body) + u"\naddSeparators();";
}

std::u16string clearSeparatorsScript(const SeparatorOptions& o, std::u16string_view body) {
    return fillFormat(u"var t1=%d;\nvar t2=%d;\n", {o.wholeDocument ? 1 : 0, o.tablesOnly ? 1 : 0}) +
           std::u16string(body) + u"\nclearSeparators();";
}

}  // namespace kx::quellin
