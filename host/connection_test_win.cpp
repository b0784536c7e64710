#include "connection_test_win.h"

#include <string>
#include <thread>

#include "progids.h"
#include "script_bridge_win.h"

namespace kx {

void ConnectionTest::start(HWND window, int versionIndex) {
    if (running_) return;
    running_ = true;
    unsigned generation = ++generation_;
    std::u16string progId(progIdAt(versionIndex));
    // Detached: a stopped test may still finish in the background; its message is then stale.
    std::thread([window, generation, progId] {
        int status = canActivate(progId) ? kConnected : kNotConnected;
        PostMessageW(window, kConnectionTestDone, generation, status);
    }).detach();
}

void ConnectionTest::stop() { running_ = false; }

bool ConnectionTest::finish(WPARAM wp, LPARAM lp) {
    if (!running_ || static_cast<unsigned>(wp) != generation_) return false;
    running_ = false;
    status_ = static_cast<int>(lp);
    return true;
}

}  // namespace kx
