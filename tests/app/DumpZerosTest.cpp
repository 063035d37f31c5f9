// The dump is compared as text (replays, byte-for-byte runs): a value that is
// zero is written as 0 whatever sign the arithmetic left on it.
#include <gtest/gtest.h>

#include <regex>

#include "app/Dump.h"
#include "physics/Body.h"
#include "support/TestEngine.h"

using namespace testing_support;

namespace {
// "-0", "-0.0", "-0.000" as a whole number, not the start of "-0.5".
const std::regex kNegativeZero(R"(-0(\.0*)?(?![0-9.eE]))");
}  // namespace

TEST(DumpZeros, NoNegativeZeroIsWrittenAndRealNegativesStay) {
    auto e = makeEngine();
    // A child at local x -0 below an unturned parent at -0: the placement's
    // shortcut for unturned parents adds the two as they are (a rotation by
    // 0 used to turn the sum into +0).
    bs::GameObject& parent = e->createObject("parent");
    parent.setPosition({-0.0f, 2, 0});
    bs::GameObject& child = e->createObject("child");
    e->setParent(child, &parent);
    child.setLocalPosition({-0.0f, -1, 0});
    // A child placed at world x -0 under an unturned parent at +0.
    bs::GameObject& ground = e->createObject("ground");
    bs::GameObject& placed = e->createObject("placed");
    e->setParent(placed, &ground);
    placed.setPosition({-0.0f, 1, -0.0f});
    // A body whose velocity was negated from rest, at a real negative height.
    bs::GameObject& body = e->createObject("body");
    body.setPosition({3, -0.5f, 0});
    body.add<bs::Body>().setVelocity({-0.0f, -0.0f});
    e->frame(1.0 / 60);

    const std::string text = app::makeDump(*e).dump(2);
    std::smatch m;
    EXPECT_FALSE(std::regex_search(text, m, kNegativeZero)) << "found '" << m.str() << "' in\n" << text;
    EXPECT_NE(text.find("-0.5"), std::string::npos) << "a real negative keeps its sign";
}
