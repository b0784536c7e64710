#include "server_lifetime_win.h"

namespace kx::standin {

namespace {
volatile LONG references = 0;
// Signalled on every change of the count, so the waits re-check it.
HANDLE countChanged = CreateEventW(nullptr, FALSE, FALSE, nullptr);
// Manual reset: it reaches every serving process; it is gone once they have all ended.
const wchar_t kQuitEventName[] = L"KestrixStandinQuit";

bool unreferenced() { return InterlockedCompareExchange(&references, 0, 0) == 0; }
}  // namespace

void addServerReference() {
    InterlockedIncrement(&references);
    SetEvent(countChanged);
}

void releaseServerReference() {
    InterlockedDecrement(&references);
    SetEvent(countChanged);
}

bool waitUntilIdle(DWORD idleMs) {
    HANDLE quit = CreateEventW(nullptr, TRUE, FALSE, kQuitEventName);
    const HANDLE events[] = {countChanged, quit};
    for (;;) {
        const DWORD wait =
            WaitForMultipleObjects(quit ? 2 : 1, events, FALSE, unreferenced() ? idleMs : INFINITE);
        if (wait == WAIT_OBJECT_0 + 1 || (wait == WAIT_TIMEOUT && unreferenced())) {
            if (quit) CloseHandle(quit);
            return wait == WAIT_TIMEOUT;
        }
    }
}

void waitUntilUnreferenced() {
    while (!unreferenced()) WaitForSingleObject(countChanged, INFINITE);
}

bool requestQuit() {
    HANDLE quit = OpenEventW(EVENT_MODIFY_STATE, FALSE, kQuitEventName);
    if (!quit) return false;
    SetEvent(quit);
    CloseHandle(quit);
    return true;
}

}  // namespace kx::standin
