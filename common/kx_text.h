// Owning C++ view of KxText: strings made here are freed here, strings received are freed
// by the function they carry.
#pragma once
#include <string>
#include <string_view>

#include "kx_abi.h"

namespace kx {

// A KxText allocated by this module; its release function belongs to this module.
KxText makeText(std::u16string_view s);

// Takes ownership of a KxText from any module and releases it exactly once.
class OwnedText {
public:
    explicit OwnedText(KxText t) : t_(t) {}
    OwnedText(const OwnedText&) = delete;
    OwnedText& operator=(const OwnedText&) = delete;
    OwnedText(OwnedText&& o) noexcept : t_(o.t_) { o.t_.release = nullptr; }
    ~OwnedText() { if (t_.release) t_.release(&t_); }
    std::u16string_view view() const { return {t_.chars, t_.length}; }
    std::u16string str() const { return std::u16string(view()); }
private:
    KxText t_;
};

inline std::u16string_view view(const KxText& t) { return {t.chars, t.length}; }

}  // namespace kx
