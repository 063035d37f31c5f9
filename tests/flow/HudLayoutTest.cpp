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
        Hud& hud = L.e().requireWithTag(tags::CanavasM()).require<Hud>();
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

// A notch or rounded corners larger than the canvas's own margin: the side and
// top insets the browser reports keep every button out of them; a smaller one
// leaves the canvas's margin as it is.
TEST(HudLayout, ButtonsStayOutOfTheScreensSafeAreaInsets) {
    struct Case {
        int w, h;
        float left, top, right;
    };
    for (const Case c : {Case{2340, 1080, 141, 141, 141}, Case{1920, 1080, 60, 30, 0}, Case{2340, 1080, 20, 0, 0}}) {
        Level L;
        L.e().setScreenSize(c.w, c.h);
        L.e().ui().setSafeInsets(c.left, c.top, c.right);
        L.frames(2);
        const float own = float(c.w) / float(c.h) > 2.0f ? 80.f * float(c.h) / 1080.f : 0.f;
        const float left = std::max(own, c.left), right = std::max(own, c.right);
        // Every shown button of the HUD, before and during a run.
        std::vector<std::pair<std::string, bs::Rect>> all;
        auto walk = [&](auto& self, bs::GameObject& o) -> void {
            if (!o.shown()) return;
            if (o.get<bs::Button>()) all.push_back({o.name(), L.e().ui().rectOf(o)});
            for (bs::GameObject* ch : o.children()) self(self, *ch);
        };
        walk(walk, *L.e().findByPath("HUD"));
        L.e().requireWithTag(tags::CanavasM()).require<Hud>().startgame();
        L.frames(2);
        walk(walk, *L.e().findByPath("HUD"));
        ASSERT_GT(all.size(), 3u);
        for (const auto& [name, r] : all) {
            if (r.w >= float(c.w) - 1) continue;  // a full-screen tap area
            EXPECT_TRUE(r.x >= left - 0.5f && r.y >= c.top - 0.5f && r.x + r.w <= float(c.w) - right + 0.5f)
                << name << " at " << r.x << "," << r.y << " " << r.w << "x" << r.h << " inside the insets at " << c.w
                << "x" << c.h;
        }
    }
}
