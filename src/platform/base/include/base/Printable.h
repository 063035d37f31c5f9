#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace bs {

namespace printableDetail {

inline void escape(std::string& out, unsigned char c) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\x";
    out += kHex[c >> 4];
    out += kHex[c & 15];
}

// Length of the well-formed UTF-8 sequence at i, 0 when there is none.
inline size_t sequence(std::string_view s, size_t i) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    size_t n = 0;
    unsigned char lo = 0x80, hi = 0xbf;
    if (c >= 0xc2 && c <= 0xdf)
        n = 2;
    else if (c >= 0xe0 && c <= 0xef)
        n = 3, lo = c == 0xe0 ? 0xa0 : 0x80, hi = c == 0xed ? 0x9f : 0xbf;
    else if (c >= 0xf0 && c <= 0xf4)
        n = 4, lo = c == 0xf0 ? 0x90 : 0x80, hi = c == 0xf4 ? 0x8f : 0xbf;
    if (n == 0 || i + n > s.size()) return 0;
    if (b(i + 1) < lo || b(i + 1) > hi) return 0;
    for (size_t k = 2; k < n; ++k)
        if (b(i + k) < 0x80 || b(i + k) > 0xbf) return 0;
    return n;
}

}  // namespace printableDetail

// Text from a file, the command line or the store, made safe for one line of
// a terminal or log: control bytes and bytes that are not valid UTF-8 become
// \xNN; valid UTF-8 passes through as it is.
inline std::string printable(std::string_view s) {
    using printableDetail::escape;
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            if (c < 0x20 || c == 0x7f)
                escape(out, c);
            else
                out += char(c);
            ++i;
        } else if (const size_t n = printableDetail::sequence(s, i)) {
            // C1 controls (U+0080..U+009F) move terminals about as much as C0 ones.
            if (c == 0xc2 && static_cast<unsigned char>(s[i + 1]) < 0xa0)
                escape(out, c), escape(out, static_cast<unsigned char>(s[i + 1]));
            else
                out.append(s.substr(i, n));
            i += n;
        } else {
            escape(out, c);
            ++i;
        }
    }
    return out;
}

}  // namespace bs
