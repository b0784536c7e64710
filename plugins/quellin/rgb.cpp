#include "rgb.h"

#include "frame_ids.h"

namespace kx::quellin {

const RgbPreset kRgbPresets[10] = {
    {IDC_SWATCH_1, {255, 0, 0}},     {IDC_SWATCH_2, {0, 255, 0}},     {IDC_SWATCH_3, {0, 0, 255}},
    {IDC_SWATCH_4, {128, 128, 128}}, {IDC_SWATCH_5, {100, 255, 255}}, {IDC_SWATCH_6, {255, 225, 225}},
    {IDC_SWATCH_7, {225, 255, 225}}, {IDC_SWATCH_8, {225, 225, 255}}, {IDC_SWATCH_9, {255, 100, 0}},
    {IDC_SWATCH_A, {255, 0, 255}},
};

}  // namespace kx::quellin
