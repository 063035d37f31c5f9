// Each level's ground: one look over all its terrain and the run-out past the
// finish, a different one from the level before, and the same look in shadow
// behind it so a trench shows depth instead of sky.
#include <gtest/gtest.h>

#include <string>

#include "render/SpriteRenderer.h"
#include "support/LevelScene.h"

using namespace testing_support;

namespace {
struct Box {
    float left, bottom, right, top;
};

Box boxOf(const bs::GameObject& o) {
    const bs::Vec2 s = o.require<bs::SpriteRenderer>().size;
    const bs::Vec3 p = o.position();
    return {p.x - s.x / 2, p.y - s.y / 2, p.x + s.x / 2, p.y + s.y / 2};
}

bool isGroundPiece(const bs::GameObject& o) { return o.name().starts_with("Ground_"); }
}  // namespace

TEST(GroundLook, EachLevelHasItsOwnGroundAndItsTrenchesShowItInShadow) {
    std::string previous;
    for (int level = 1; level <= lastLevel(); ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        Level L(level);
        const bs::GameObject& depth = L.at("Depth");
        const bs::SpriteRenderer& shade = depth.require<bs::SpriteRenderer>();
        const Box band = boxOf(depth);
        // Up to the ground line the character starts on (the start cell's foot).
        EXPECT_NEAR(band.top, L.at("Terrain/Start").position().y - 0.25f, 1e-3f);
        int pieces = 0;
        for (const bs::GameObject* g : L.at("Terrain").children()) {
            if (!isGroundPiece(*g)) continue;
            ++pieces;
            const bs::SpriteRenderer& r = g->require<bs::SpriteRenderer>();
            EXPECT_EQ(r.sprite, shade.sprite) << g->name() << ": the shadow behind it wears another ground";
            EXPECT_LT(shade.sortingOrder, r.sortingOrder) << "the shadow is drawn behind the ground";
            const Box b = boxOf(*g);
            EXPECT_TRUE(band.left <= b.left && b.right <= band.right && band.bottom <= b.bottom + 1e-3f)
                << g->name() << " reaches past the shadow band: a gap beside it would show the sky";
        }
        EXPECT_GT(pieces, 0);
        EXPECT_EQ(L.at("Runout").require<bs::SpriteRenderer>().sprite, shade.sprite)
            << "the ground past the finish wears another look than the level's";
        EXPECT_LT(shade.color.r, 0.7f) << "in shadow, darker than the ground itself";
        EXPECT_NE(shade.sprite, previous) << "the same ground as the level before";
        previous = shade.sprite;
    }
}
