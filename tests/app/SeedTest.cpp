#include <gtest/gtest.h>

#include "app/Options.h"
#include "app/Seed.h"

namespace {
app::Options parse(std::vector<const char*> args) {
    args.insert(args.begin(), "blockstep");
    return app::parseOptions(int(args.size()), args.data());
}
}  // namespace

// Headless runs repeat with seed 1; a window draws a new seed at every
// launch unless --seed pins it.
TEST(Seed, TheWindowSeedsFromTheClockAndHeadlessRunsRepeat) {
    EXPECT_EQ(app::gameSeed(parse({"--headless"})), 1u);
    EXPECT_EQ(app::gameSeed(parse({"--headless", "--seed", "9"})), 9u);
    EXPECT_EQ(app::gameSeed(parse({"--seed", "9"})), 9u);
    EXPECT_EQ(app::gameSeed(parse({"--seed", "1"})), 1u);
    const uint64_t a = app::gameSeed(parse({}));
    const uint64_t b = app::gameSeed(parse({}));
    EXPECT_NE(a, 1u);
    EXPECT_NE(a, b) << "two launches, two seeds";
}
