#include "ansi_iconv.h"

#include <iconv.h>

#include <cerrno>
#include <string>
#include <vector>

namespace kx::quellin {

AnsiConverter iconvConverter(int codePage) {
    const std::string name = "CP" + std::to_string(codePage);
    return [name](std::string_view bytes) {
        Decoded d;
        iconv_t cd = iconv_open("UTF-16LE", name.c_str());
        if (cd == reinterpret_cast<iconv_t>(-1)) return d;  // unknown code page: nothing is valid
        std::vector<char> out(bytes.size() * 2 + 2);
        char* in = const_cast<char*>(bytes.data());
        size_t inLeft = bytes.size();
        char* o = out.data();
        size_t outLeft = out.size();
        // One byte never makes more than one UTF-16 unit in a code page like 936, so the output
        // buffer cannot run out; any stop is a bad or cut character.
        const size_t r = iconv(cd, &in, &inLeft, &o, &outLeft);
        iconv_close(cd);
        if (r == static_cast<size_t>(-1)) {
            d.badOffset = bytes.size() - inLeft;
            return d;
        }
        d.ok = true;
        for (char* p = out.data(); p < o; p += 2)
            d.text += static_cast<char16_t>(static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[1]) << 8);
        return d;
    };
}

}  // namespace kx::quellin
