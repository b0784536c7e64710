#include "skin.h"

namespace kx {

static const SkinArt kSkins[4] = {
    {0x00474747, 11001, 11029, 11005, 11009, 11010, 11012},
    {0x0078420D, 11002, 11030, 11006, 11025, 11014, 11022},
    {0x000833A9, 11003, 11031, 11007, 11026, 11015, 11023},
    {0x00385B10, 11004, 11032, 11008, 11027, 11016, 11024},
};

const SkinArt& skinArt(int skin) { return kSkins[skin >= 0 && skin <= 3 ? skin : 0]; }

}  // namespace kx
