/*
 * Gives the one HostState, created on first call and kept until the program exits.
 */
#include "host_state.h"

namespace kx {

HostState& host() {
    static HostState state;
    return state;
}

}  // namespace kx
