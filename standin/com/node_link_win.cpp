#include "node_link_win.h"

#include <winsock2.h>
#include <windows.h>

#include <cstdint>
#include <cstdio>

namespace kx::standin {

namespace {

unsigned short readPort() {
    wchar_t path[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    if (length == 0 || length == MAX_PATH) return 0;
    std::wstring file(path, length);
    file.replace(file.find_last_of(L'\\') + 1, std::wstring::npos, L"standin.port");
    FILE* in = _wfopen(file.c_str(), L"rb");
    if (!in) return 0;
    unsigned long port = 0;
    const int read = fscanf(in, "%lu", &port);
    fclose(in);
    return read == 1 && port > 0 && port <= 65535 ? static_cast<unsigned short>(port) : 0;
}

// The wire gives a text's byte length in 32 bits, whatever the flavour: a longer one is refused.
bool appendText(std::string& bytes, const std::wstring& text) {
    if (text.size() > UINT32_MAX / sizeof(wchar_t)) return false;
    const uint32_t size = static_cast<uint32_t>(text.size() * sizeof(wchar_t));
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>(size >> shift));
    bytes.append(reinterpret_cast<const char*>(text.data()), size);
    return true;
}

bool sendAll(SOCKET s, const std::string& bytes) {
    for (size_t sent = 0; sent < bytes.size();) {
        const int n = send(s, bytes.data() + sent, static_cast<int>(bytes.size() - sent), 0);
        if (n <= 0) return false;
        sent += n;
    }
    return true;
}

bool receiveAll(SOCKET s, void* into, size_t size) {
    char* at = static_cast<char*>(into);
    for (size_t got = 0; got < size;) {
        const int n = recv(s, at + got, static_cast<int>(size - got), 0);
        if (n <= 0) return false;
        got += n;
    }
    return true;
}

bool exchange(SOCKET s, const std::string& request, ScriptOutcome& outcome) {
    unsigned char head[5];
    if (!sendAll(s, request) || !receiveAll(s, head, sizeof head)) return false;
    const uint32_t size = head[1] | head[2] << 8 | head[3] << 16 | uint32_t(head[4]) << 24;
    if (size % sizeof(wchar_t) != 0) return false;
    outcome.isText = head[0] == 1;
    outcome.text.assign(size / sizeof(wchar_t), L'\0');
    return receiveAll(s, outcome.text.data(), size);
}

}  // namespace

bool runOnNode(const std::wstring& script, const std::wstring& undoName, ScriptOutcome& outcome) {
    const unsigned short port = readPort();
    if (port == 0) return false;
    SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (s == INVALID_SOCKET) return false;
    // A script server that stops answering fails the call instead of holding the caller forever;
    // the server's own time limit per script is far shorter.
    const DWORD limitMs = 120000;
    setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&limitMs), sizeof limitMs);
    setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, reinterpret_cast<const char*>(&limitMs), sizeof limitMs);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string request;
    const bool done = appendText(request, script) && appendText(request, undoName) &&
                      connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                      exchange(s, request, outcome);
    closesocket(s);
    return done;
}

}  // namespace kx::standin
