#include <gtest/gtest.h>

#include <filesystem>

#include "support/ShopScene.h"
#include "ui/Image.h"
#include "ui/Label.h"

using namespace testing_support;

namespace {
bool overlap(const bs::Rect& a, const bs::Rect& b) {
    return a.x < b.x + b.w - 0.5f && b.x < a.x + a.w - 0.5f && a.y < b.y + b.h - 0.5f && b.y < a.y + a.h - 0.5f;
}
bool inside(const bs::Rect& r, const bs::Rect& in) {
    return r.x >= in.x - 0.5f && r.y >= in.y - 0.5f && r.x + r.w <= in.x + in.w + 0.5f &&
           r.y + r.h <= in.y + in.h + 0.5f;
}

using Boxes = std::vector<std::pair<std::string, bs::Rect>>;

// The shown image on the card that shows the item's own sprite, or null.
const bs::GameObject* pictureOf(bs::GameObject& card, const std::string& sprite) {
    for (bs::GameObject* o : card.children()) {
        const auto* im = o->get<bs::Image>();
        if (o->shown() && im && im->sprite == sprite) return o;
        if (const bs::GameObject* inner = pictureOf(*o, sprite)) return inner;
    }
    return nullptr;
}

// The cards (each large enough, its buy and select buttons inside it) and the
// panel's own buttons and coin count.
Boxes panelBoxes(ShopScene& S, const ShopPanel& panel, const std::string& where, float scale) {
    bs::Ui& ui = S.e().ui();
    Boxes boxes;
    for (int n = 0; n < panel.items; ++n) {
        const bs::Rect card = ui.rectOf(S.at(S.card(n)));
        EXPECT_GE(std::min(card.w, card.h) / scale, 100.f) << "card " << n << " in " << where;
        for (const std::string& b : {S.buyPath(n), S.selectPath(n)})
            if (S.has(b)) {
                EXPECT_TRUE(inside(ui.rectOf(S.at(b)), card)) << b << " in " << where;
            }
        // Every card shows what it sells, locked or not, drawn by artgen.
        const std::string sprite = std::to_string(panel.base + n);
        const bs::GameObject* picture = pictureOf(S.at(S.card(n)), sprite);
        if (picture) {
            const bs::Rect r = ui.rectOf(*picture);
            EXPECT_TRUE(inside(r, card) && r.w > card.w / 2 && r.h > card.h / 3) << "picture of card " << n;
        }
        EXPECT_TRUE(picture) << "card " << n << " shows no sprite " << sprite << " in " << where;
        EXPECT_TRUE(std::filesystem::exists(std::string(ASSETS_DIR) + "/sprites/" + sprite + ".png")) << sprite;
        boxes.push_back({"card " + std::to_string(n), card});
    }
    for (const char* b : {"backtoprefrence", "selectiondupersonnage", "coins"})
        for (bs::GameObject* o : S.at(S.window()).children())
            if (o->name().rfind(b, 0) == 0) boxes.push_back({o->name(), ui.rectOf(*o)});
    return boxes;
}

void expectInsideAndApart(const Boxes& boxes, const bs::Rect& window, const std::string& where) {
    for (size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_TRUE(inside(boxes[i].second, window)) << boxes[i].first << " outside the window in " << where;
        for (size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(overlap(boxes[i].second, boxes[j].second))
                << boxes[i].first << " overlaps " << boxes[j].first << " in " << where;
    }
}
}  // namespace

// Every card of the three shops, the panel's buttons and its coin count are on
// screen and inside the window, no two apart from a card's own buy and select
// buttons overlap, every card is a touch target of at least 100 reference
// pixels and shows the picture of its item, at 16:9, 19.5:9 and 4:3.
TEST(ShopLayout, CardsFitTheWindowApartAndLargeAtEveryAspectRatio) {
    for (auto [w, h] : std::vector<std::pair<int, int>>{{1920, 1080}, {2340, 1080}, {1440, 1080}}) {
        for (const ShopPanel* panel : {&kCharacters, &kPlatforms, &kFloors}) {
            ShopScene S(*panel);
            S.e().setScreenSize(w, h);
            S.frames(1);
            const std::string where = std::string(panel->panel) + " at " + std::to_string(w) + "x" + std::to_string(h);
            bs::Ui& ui = S.e().ui();
            const bs::Rect screen{0, 0, float(w), float(h)};
            const bs::Rect window = ui.rectOf(S.at(S.window()));
            ASSERT_TRUE(inside(window, screen)) << where;
            const float scale = ui.scaleOf(S.at(S.window()));

            const Boxes boxes = panelBoxes(S, *panel, where, scale);
            EXPECT_EQ(boxes.size(), size_t(panel->items) + 3) << where;
            EXPECT_TRUE(S.at(S.window() + "/coins/label").compareTag(tags::Jetons()));
            expectInsideAndApart(boxes, window, where);
        }
    }
}
