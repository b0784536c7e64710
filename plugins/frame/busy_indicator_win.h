// The strip that animates while a script runs. The UI thread is blocked in the runner during a
// run, so a second thread paints the five frames straight into the strip; it only reads the
// stopped flag, which only the UI thread writes.
#pragma once
#include <windows.h>

#include <atomic>

namespace kx {

class BusyIndicator {
public:
    static constexpr int kFrames = 5;
    static constexpr DWORD kFrameMs = 100;

    BusyIndicator(int stripId, int firstFrameBitmap) : stripId_(stripId), firstFrame_(firstFrameBitmap) {}
    BusyIndicator(const BusyIndicator&) = delete;
    BusyIndicator& operator=(const BusyIndicator&) = delete;
    ~BusyIndicator() { join(); }

    // Shows the strip of `panel` and starts the thread, unless an indicator is running already.
    // Without a thread the run goes on without the indicator.
    void start(HWND panel);
    // Hides the strip; the thread ends by itself after at most one more frame.
    void stop();
    // Waits for the thread of an earlier run (before the panel goes, or a new run starts).
    void join();

private:
    static DWORD WINAPI animate(void* self);
    const int stripId_, firstFrame_;
    HWND strip_ = nullptr;
    HANDLE thread_ = nullptr;
    std::atomic<bool> stopped_{true};
    static_assert(sizeof(std::atomic<bool>) == 1 && std::atomic<bool>::is_always_lock_free);
};

}  // namespace kx
