// The preferences dialog's connection test: activates InDesign's server on a worker thread
// and posts the outcome back, so the dialog never blocks.
#pragma once
#include <windows.h>

namespace kx {

constexpr UINT kConnectionTestDone = WM_USER + 100;
constexpr int kConnected = 428;
constexpr int kNotConnected = -428;

class ConnectionTest {
public:
    // Starts a test of the ProgID at `versionIndex`; does nothing while one is running.
    // The outcome arrives at `window` as kConnectionTestDone.
    void start(HWND window, int versionIndex);
    // Forgets the running test: its late outcome is ignored and a new test may start.
    void stop();
    // Call on kConnectionTestDone; true when the message is the outcome of the running test,
    // which then ends and leaves its status.
    bool finish(WPARAM wp, LPARAM lp);
    bool running() const { return running_; }
    int status() const { return status_; }

private:
    bool running_ = false;
    unsigned generation_ = 0;  // tells the running test's message from abandoned ones
    int status_ = kNotConnected;
};

}  // namespace kx
