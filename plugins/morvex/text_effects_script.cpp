#include "text_effects_script.h"

#include "script_pieces.h"
#include "script_text.h"

namespace kx::morvex {

namespace {
constexpr Cmyk kZero{0, 0, 0, 0};
}

const TextEffect kTextEffects[kTextEffectCount] = {
    {225, 3, {{{100, 60, 0, 0}, {60, 0, 0, 0}, {30, 0, 0, 0}}}},
    {226, 2, {{{0, 0, 0, 50}, {0, 0, 0, 100}, kZero}}},
    {227, 2, {{{0, 70, 80, 0}, {0, 0, 0, 100}, kZero}}},
    {228, 1, {{{100, 60, 0, 0}, kZero, kZero}}},
    {229, 1, {{{100, 50, 100, 0}, kZero, kZero}}},
    {230, 1, {{{0, 100, 0, 0}, kZero, kZero}}},
    {231, 1, {{{100, 50, 0, 0}, kZero, kZero}}},
    {232, 3, {{{100, 60, 0, 0}, {100, 50, 0, 30}, {30, 0, 0, 0}}}},
    {233, 3, {{{0, 0, 100, 0}, {100, 50, 100, 0}, {0, 0, 0, 100}}}},
    {234, 1, {{{100, 60, 0, 0}, kZero, kZero}}},
    {235, 0, {}}, {236, 0, {}}, {237, 0, {}}, {238, 0, {}}, {239, 0, {}}, {240, 0, {}},
};

int chooseTextEffect(int index, EffectColours& colours) {
    if (index < 0 || index >= kTextEffectCount) return 0;
    if (index < kFrameEffectCount) colours = kTextEffects[index].defaults;
    return kTextEffects[index].buttons;
}

std::u16string textEffectsScript(const EffectColours& colours, int index, std::u16string_view body) {
    const Cmyk &a = colours[0], &b = colours[1], &c = colours[2];
    return script_pieces::layout_page + std::u16string(body) + u"eval(cstr);\n" +
           fillFormat(u"\nvar v11=%d;\nvar v12=%d;\nvar v13=%d;\nvar v14=%d;\nvar v21=%d;\nvar v22=%d;\nvar v23=%d;\n"
                      u"var v24=%d;\nvar v31=%d;\nvar v32=%d;\nvar v33=%d;\nvar v34=%d;\nteffects(%d);\n",
                      {a.c, a.m, a.y, a.k, b.c, b.m, b.y, b.k, c.c, c.m, c.y, c.k, index});
}

}  // namespace kx::morvex
