// The maker's version page: its leading number tells whether a newer Kestrix exists.
#pragma once
#include <string>
#include <string_view>

namespace kx {

// base + "fr" (the lower-case build label) + "ver.html"
std::u16string versionPageAddress(std::u16string_view base);

// Collects the page's text chunk by chunk and stops as soon as its leading number is
// settled, so a page of any size costs a bounded amount of memory and reading.
class VersionPageReader {
public:
    // Feeds the next bytes of the page (single-byte text; line breaks are dropped, as the
    // page is read line by line). Returns true once more bytes cannot change the number.
    bool feed(std::string_view bytes);
    // The decimal integer at the start of the text read so far: leading blanks and an
    // optional sign allowed, 0 when the text does not start with a number.
    int number() const;

private:
    std::string text_;
    bool settled_ = false;
};

// 1 when `pageNumber` is greater than `programVersion` as a signed 32-bit difference.
int newVersionFlag(int pageNumber, int programVersion);

}  // namespace kx
