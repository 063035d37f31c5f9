#pragma once
// The few C++20 library pieces that the browser build's libc++ (2022) lacks:
// coroutines live in std::experimental there, and bit_cast and float
// from_chars and to_chars are missing. Code uses these names on every target.
#include <bit>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <version>

#if __has_include(<coroutine>)
#include <coroutine>
namespace bs::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace bs::coro
#else
#include <experimental/coroutine>
namespace bs::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace bs::coro
#endif

namespace bs {

template <class To, class From>
constexpr To bitCast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From));
#ifdef __cpp_lib_bit_cast
    return std::bit_cast<To>(from);
#else
    return __builtin_bit_cast(To, from);
#endif
}

// std::from_chars for a float (general format) through strtof, with the same
// answers on the text games read: no leading space or '+', no hex, the value
// left alone on an error.
inline std::from_chars_result parseFloatPortable(const char* first, const char* last, float& value) {
    const char* p = first;
    if (p != last && *p == '-') ++p;
    if (p == last || *p == '+' || std::strchr(" \t\n\v\f\r", *p)) return {first, std::errc::invalid_argument};
    // strtof would read "0x1p3" as hex; from_chars reads the "0" and stops.
    const bool hex = last - p >= 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X');
    const std::string text(first, hex ? p + 1 : last);
    char* end = nullptr;
    errno = 0;
    const float v = std::strtof(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    value = v;
    return {stop, std::errc()};
}

inline std::from_chars_result fromChars(const char* first, const char* last, float& value) {
#ifdef __cpp_lib_to_chars
    return std::from_chars(first, last, value);
#else
    return parseFloatPortable(first, last, value);
#endif
}

// The shortest "%g" text that reads back as the same float: what
// std::to_chars promises, though perhaps spelt differently ("1e+10").
inline std::to_chars_result formatFloatPortable(char* first, char* last, float value) {
    char buf[32];
    int n = 0;
    for (int precision = 1; precision <= 9; ++precision) {
        n = std::snprintf(buf, sizeof buf, "%.*g", precision, double(value));
        if (value != value || std::strtof(buf, nullptr) == value) break;
    }
    if (n < 0 || n > last - first) return {last, std::errc::value_too_large};
    std::memcpy(first, buf, size_t(n));
    return {first + n, std::errc()};
}

inline std::to_chars_result toChars(char* first, char* last, float value) {
#ifdef __cpp_lib_to_chars
    return std::to_chars(first, last, value);
#else
    return formatFloatPortable(first, last, value);
#endif
}

}  // namespace bs
