#include "version_check.h"

#include <climits>
#include <cstdint>

namespace kx {

namespace {
// Blanks a page may put before its number; more than this and it is not a version page.
constexpr size_t kMaxLeadingBlanks = 1024;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::u16string versionPageAddress(std::u16string_view base) { return std::u16string(base) + u"frver.html"; }

bool VersionPageReader::feed(std::string_view bytes) {
    for (char c : bytes) {
        if (settled_) break;
        if (c == '\r' || c == '\n') continue;
        text_ += c;
        size_t i = 0;
        while (i < text_.size() && isBlank(text_[i])) ++i;
        if (i == text_.size()) {  // blanks only so far
            settled_ = i > kMaxLeadingBlanks;
            continue;
        }
        if (text_[i] == '+' || text_[i] == '-') ++i;
        if (i == text_.size()) continue;  // a sign, its digits may follow
        size_t digits = i;
        while (digits < text_.size() && isDigit(text_[digits])) ++digits;
        // Settled by the first character that is no digit, or by more digits than an int holds.
        settled_ = digits < text_.size() || digits - i > 10;
    }
    return settled_;
}

int VersionPageReader::number() const {
    size_t i = 0;
    while (i < text_.size() && isBlank(text_[i])) ++i;
    bool negative = false;
    if (i < text_.size() && (text_[i] == '+' || text_[i] == '-')) negative = text_[i++] == '-';
    long long v = 0;
    for (; i < text_.size() && isDigit(text_[i]); ++i) {
        v = v * 10 + (text_[i] - '0');
        if (v > INT_MAX) return negative ? INT_MIN : INT_MAX;
    }
    return static_cast<int>(negative ? -v : v);
}

int newVersionFlag(int pageNumber, int programVersion) {
    auto difference = static_cast<int32_t>(static_cast<uint32_t>(pageNumber) - static_cast<uint32_t>(programVersion));
    return difference > 0 ? 1 : 0;
}

}  // namespace kx
