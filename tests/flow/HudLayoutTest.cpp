#include <gtest/gtest.h>

#include "support/LevelScene.h"
#include "ui/Button.h"
#include "ui/Ui.h"

using namespace testing_support;

namespace {
// Shown buttons under a HUD panel, with their screen rectangles.
std::vector<std::pair<std::string, bs::Rect>> buttons(Level& L, const char* panel) {
    std::vector<std::pair<std::string, bs::Rect>> out;
    auto walk = [&](auto& self, bs::GameObject& o) -> void {
        if (!o.shown()) return;
        if (o.get<bs::Button>()) out.push_back({o.name(), L.e().ui().rectOf(o)});
        for (bs::GameObject* c : o.children()) self(self, *c);
    };
    walk(walk, *L.e().findByPath(std::string("HUD/") + panel));
    return out;
}
}  // namespace

// Every button of the start state and of the game-over and next-level panels is
// on screen, clear of the notch strips, and apart from the others, at 16:9,
// 19.5:9 and 4:3. The two settings toggles stack an on-button over its off-button
// by design.
TEST(HudLayout, ButtonsStayOnScreenAndApartAtEveryAspectRatio) {
    for (const auto& size : std::vector<std::pair<int, int>>{{1920, 1080}, {2340, 1080}, {1440, 1080}}) {
        const int w = size.first, h = size.second;  // not a structured binding: clang 14 cannot capture one
        Level L;
        L.e().setScreenSize(w, h);
        L.frames(2);
        CanavasManager& hud = L.e().requireWithTag(tags::CanavasM()).require<CanavasManager>();
        const float inset = float(w) / float(h) > 2.0f ? 80.f * float(h) / 1080.f : 0.f;
        auto check = [&](std::vector<std::pair<std::string, bs::Rect>> bs, const char* state) {
            ASSERT_FALSE(bs.empty()) << state;
            for (size_t i = 0; i < bs.size(); ++i) {
                const bs::Rect& r = bs[i].second;
                const bool fullScreen = r.w >= float(w) - 2 * inset - 1;
                EXPECT_TRUE(r.x >= inset - 0.5f && r.y >= -0.5f && r.x + r.w <= float(w) - inset + 0.5f &&
                            r.y + r.h <= float(h) + 0.5f)
                    << bs[i].first << " off screen at " << w << "x" << h << " in " << state;
                for (size_t j = i + 1; j < bs.size(); ++j) {
                    const bool toggle = bs[j].first == "buttonsonon" || bs[j].first == "buttonvibrationon";
                    if (toggle || fullScreen) continue;
                    EXPECT_FALSE(r.overlaps(bs[j].second))
                        << bs[i].first << " overlaps " << bs[j].first << " at " << w << "x" << h << " in " << state;
                }
            }
        };
        auto all = buttons(L, "startpanel");
        for (auto& b : buttons(L, "Preferenceg")) all.push_back(b);
        check(all, "start");
        hud.startgame();
        hud.GameOver();
        check(buttons(L, "Gameoverpannel"), "game over");
        hud.shownextlevelpanel();
        check(buttons(L, "NextLevel"), "level complete");
    }
}
