#include "version_check_win.h"

#include <windows.h>
#include <wininet.h>

#include <string>

#include "version_check.h"

namespace kx {

namespace {
class InternetHandle {
public:
    explicit InternetHandle(HINTERNET h) : h_(h) {}
    ~InternetHandle() {
        if (h_) InternetCloseHandle(h_);
    }
    InternetHandle(const InternetHandle&) = delete;
    InternetHandle& operator=(const InternetHandle&) = delete;
    HINTERNET get() const { return h_; }
    explicit operator bool() const { return h_ != nullptr; }

private:
    HINTERNET h_;
};

// System proxy settings, no agent name.
HINTERNET openSession() { return InternetOpenW(nullptr, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0); }
}  // namespace

int checkVersion(std::u16string_view base) {
    const std::u16string address = versionPageAddress(base);
    const auto* url = reinterpret_cast<const wchar_t*>(address.c_str());
    {
        // Probe: can the page be opened at all?
        InternetHandle session(openSession());
        if (!session) return 0;
        InternetHandle page(InternetOpenUrlW(session.get(), url, nullptr, 0, INTERNET_FLAG_TRANSFER_BINARY, 0));
        if (!page) return 0;
    }
    InternetHandle session(openSession());
    if (!session) return 0;
    InternetHandle page(InternetOpenUrlW(session.get(), url, nullptr, 0,
                                         INTERNET_FLAG_RELOAD | INTERNET_FLAG_PRAGMA_NOCACHE |
                                             INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_TRANSFER_ASCII,
                                         0));
    if (!page) return 0;
    VersionPageReader reader;
    char chunk[128];
    DWORD got = 0;
    while (InternetReadFile(page.get(), chunk, sizeof(chunk), &got) && got > 0)
        if (reader.feed(std::string_view(chunk, got))) break;
    return reader.number();
}

}  // namespace kx
