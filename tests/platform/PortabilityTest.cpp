// What the browser build (wasm32, an older libc++) relies on, checked here
// where both sides can be compared.
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_set>

#include <gtest/gtest.h>

#include "base/Compat.h"
#include "core/Handle.h"

namespace {

// On a 32-bit target only the low half of the hash reaches the table.
TEST(PortabilityTest, HandleHashKeepsSlotAndGenerationInTheLow32Bits) {
    std::unordered_set<uint32_t> low;
    for (uint32_t slot = 0; slot < 64; ++slot)
        for (uint32_t gen = 1; gen <= 64; ++gen) low.insert(uint32_t(std::hash<bs::Handle>{}({slot, gen})));
    EXPECT_EQ(low.size(), 64u * 64u);
}

TEST(PortabilityTest, PortableFloatParsingGivesFromCharsAnswers) {
    const char* const cases[] = {"1.5",    "-0",  "0",         "3.25e2", "-7.125",   ".5",           "5.",
                                 "1e",     "1e+", "12abc",     "0.1",    "16777217", "3.4028235e38", "1e39",
                                 "-1e39",  "",    "-",         "abc",    " 1",       "+1",           "0x10",
                                 "-0x1p3", "inf", "-infinity", "nan",    "1.5 ",     "1,5"};
    for (const char* text : cases) {
        SCOPED_TRACE(std::string("'") + text + "'");
        const char* end = text + std::strlen(text);
        float expected = 42.0f, got = 42.0f;
        const auto want = std::from_chars(text, end, expected);
        const auto have = bs::parseFloatPortable(text, end, got);
        EXPECT_EQ(have.ec, want.ec);
        EXPECT_EQ(have.ptr - text, want.ptr - text);
        if (want.ec != std::errc()) {
            EXPECT_EQ(got, 42.0f) << "an error leaves the value alone";
        } else if (expected == expected) {  // NaN payloads may differ
            EXPECT_EQ(bs::bitCast<uint32_t>(got), bs::bitCast<uint32_t>(expected));
        } else {
            EXPECT_NE(got, got);
        }
    }
}

// What matters is the value: a recording read back plays the same pointer.
TEST(PortabilityTest, PortableFloatFormattingReadsBackAsTheSameFloat) {
    const float cases[] = {0.0f,          -0.0f,           1.0f,   0.1f,        -7.125f,   960.5f, 1234.567f,
                           3.4028235e38f, 1.17549435e-38f, 1e-45f, 16777217.0f, 0.3333333f};
    for (const float v : cases) {
        char buf[32];
        const auto r = bs::formatFloatPortable(buf, buf + sizeof buf, v);
        ASSERT_EQ(r.ec, std::errc()) << v;
        float back = 42.0f;
        ASSERT_EQ(std::from_chars(buf, r.ptr, back).ec, std::errc()) << std::string(buf, r.ptr);
        EXPECT_EQ(bs::bitCast<uint32_t>(back), bs::bitCast<uint32_t>(v)) << std::string(buf, r.ptr);
    }
    char tiny[3];
    EXPECT_EQ(bs::formatFloatPortable(tiny, tiny + sizeof tiny, 1234.5f).ec, std::errc::value_too_large);
}

}  // namespace
