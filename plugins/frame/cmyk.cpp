#include "cmyk.h"

#include "frame_ids.h"

namespace kx {

static uint32_t component(int ink, int k) { return static_cast<uint32_t>((100 - ink) * (100 - k) * 255 / 10000); }

uint32_t screenColour(const Cmyk& v) {
    return component(v.c, v.k) | component(v.m, v.k) << 8 | component(v.y, v.k) << 16;
}

const Swatch kSwatches[10] = {
    {IDC_SWATCH_1, kNoColour},
    {IDC_SWATCH_2, {100, 100, 100, 100}},
    {IDC_SWATCH_3, {0, 0, 0, 0}},
    {IDC_SWATCH_4, {0, 0, 0, 100}},
    {IDC_SWATCH_5, {100, 0, 0, 0}},
    {IDC_SWATCH_6, {0, 100, 0, 0}},
    {IDC_SWATCH_7, {0, 0, 100, 0}},
    {IDC_SWATCH_8, {0, 100, 100, 0}},
    {IDC_SWATCH_9, {100, 0, 100, 0}},
    {IDC_SWATCH_A, {100, 100, 0, 0}},
};

}  // namespace kx
