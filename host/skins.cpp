/*
 * Maps a skin number and a button or row state to a bitmap resource id or a colour by indexing
 * fixed per-skin tables. Every lookup passes the skin through checked first, so any out-of-range
 * skin uses the skin 0 entries.
 */
#include "skins.h"

namespace kx {

namespace {
int checked(int skin) { return skin >= 0 && skin < kSkinCount ? skin : 0; }

struct ButtonRow {
    int controlId;
    int bitmaps[kSkinCount];
};

// Buttons whose picture depends on the skin only.
constexpr ButtonRow kPlainButtons[] = {
    {1005, {146, 147, 148, 149}}, {1006, {142, 143, 144, 145}}, {1013, {201, 218, 219, 220}},
    {1014, {202, 222, 223, 224}}, {1015, {203, 226, 227, 228}}, {1016, {204, 230, 231, 232}},
    {1017, {205, 234, 235, 236}},
};
constexpr int kCollapse[kSkinCount] = {130, 131, 132, 133};
constexpr int kCollapseHover[kSkinCount] = {208, 209, 210, 211};
constexpr int kExpandHover[kSkinCount] = {212, 213, 214, 215};
constexpr int kLogo[kSkinCount] = {134, 136, 138, 140};
constexpr int kLogoNewVersion[kSkinCount] = {327, 328, 329, 330};
constexpr int kRowBitmaps[3][kSkinCount] = {{176, 177, 178, 179}, {180, 181, 182, 183}, {184, 185, 186, 187}};
constexpr uint32_t kBackgrounds[kSkinCount] = {rgb(33, 33, 33), rgb(13, 47, 90), rgb(122, 32, 0), rgb(5, 63, 43)};
}  // namespace

uint32_t skinBackground(int skin) { return kBackgrounds[checked(skin)]; }

uint32_t skinText(int) { return rgb(240, 240, 240); }

int toolbarBitmap(int controlId, int skin, const ButtonLook& look) {
    skin = checked(skin);
    // At rest, the collapse button shows one picture whatever its state. Only on hover does it
    // show whether a click will collapse or expand.
    if (controlId == 1003) {
        if (!look.hover) return kCollapse[skin];
        return look.collapsed ? kExpandHover[skin] : kCollapseHover[skin];
    }
    // The new-version logo needs both a detected new version and the upgrade notice switched on;
    // if either is 0 or below, the plain logo shows.
    if (controlId == 1004) return look.newVersion > 0 && look.upgrade > 0 ? kLogoNewVersion[skin] : kLogo[skin];
    for (const ButtonRow& b : kPlainButtons)
        if (b.controlId == controlId) return b.bitmaps[skin];
    return 0;
}

// look is not checked: its three enumerators index the three rows of kRowBitmaps.
int rowBitmap(RowLook look, int skin) { return kRowBitmaps[static_cast<int>(look)][checked(skin)]; }

}  // namespace kx
