// The program's module-wide state. Written on the UI thread only.
#pragma once
#include "settings.h"

namespace kx {

constexpr int kProgramVersion = 50160312;

struct HostState {
    Settings settings;
    int newVersion = 0;  // set by the version check; never stored
};

HostState& host();

}  // namespace kx
