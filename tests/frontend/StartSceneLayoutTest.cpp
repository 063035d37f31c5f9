#include <gtest/gtest.h>

#include "frontend/FrontendAssets.h"
#include "state/LevelProgress.h"
#include "state/PrefKeys.h"

using namespace frontend_test;

namespace {
bool inside(const bs::Rect& inner, const bs::Rect& outer) {
    const float eps = 0.01f;
    return inner.x >= outer.x - eps && inner.y >= outer.y - eps && inner.x + inner.w <= outer.x + outer.w + eps &&
           inner.y + inner.h <= outer.y + outer.h + eps;
}
std::string str(const bs::Rect& r) {
    return std::to_string(r.w) + "x" + std::to_string(r.h) + " at " + std::to_string(r.x) + ", " + std::to_string(r.y);
}
}  // namespace

// The title screen, privacy panel shown, on a 16:9, a 19.5:9 and a 4:3 screen.
TEST(StartSceneLayout, FitsEveryAspectRatio) {
    FrontendAssets a;
    for (const auto& [w, h] :
         {std::pair{1920, 1080}, std::pair{2340, 1080}, std::pair{1440, 1080}, std::pair{1024, 768}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        auto e = startAt(a, 0);
        e->setScreenSize(w, h);
        e->frame(kDt);
        bs::Ui& ui = e->ui();
        auto rect = [&](const char* path) { return ui.rectOf(*e->findByPath(path)); };
        const bs::Rect screen{0, 0, float(w), float(h)};
        const bs::Rect safe = rect("Canvas");

        EXPECT_TRUE(inside(screen, rect("Backdrop/Sky"))) << "the sky reaches every edge";
        EXPECT_TRUE(inside(screen, rect("Canvas/PrivacyPanel/Dim"))) << "the dim covers every edge";
        for (const char* p : {"Backdrop/LeftColumn", "Backdrop/RightColumn"}) EXPECT_TRUE(inside(rect(p), screen)) << p;

        // The title, the tagline and the bar stay clear of the notch and of each other.
        const char* titles[] = {"Canvas/Logo", "Canvas/Tagline", "Canvas/Loading"};
        for (const char* p : titles)
            EXPECT_TRUE(inside(rect(p), safe)) << p << " " << str(rect(p)) << " in " << str(safe);
        for (size_t i = 0; i < 3; ++i)
            for (size_t j = i + 1; j < 3; ++j)
                EXPECT_FALSE(rect(titles[i]).overlaps(rect(titles[j]))) << titles[i] << " / " << titles[j];
        EXPECT_TRUE(inside(rect("Canvas/Loading/Bar"), rect("Canvas/Loading")));
        EXPECT_TRUE(inside(rect("Canvas/Loading/Label"), rect("Canvas/Loading")));
        EXPECT_FALSE(rect("Canvas/Loading/Bar").overlaps(rect("Canvas/Loading/Label")));
        // The columns stand beside the title and the bar, not on them.
        for (const char* col : {"Backdrop/LeftColumn", "Backdrop/RightColumn"})
            for (const char* p : titles) EXPECT_FALSE(rect(col).overlaps(rect(p))) << col << " / " << p;

        // The window's text and buttons lie inside it, one apart from the other.
        const bs::Rect window = rect("Canvas/PrivacyPanel/Window");
        EXPECT_TRUE(inside(window, safe));
        const char* parts[] = {"Logo", "Title", "Line1", "Line2", "Line3", "showprivacy", "showterms", "acceptprivacy"};
        std::vector<bs::Rect> rs;
        for (const char* p : parts) rs.push_back(rect(("Canvas/PrivacyPanel/Window/" + std::string(p)).c_str()));
        for (size_t i = 0; i < rs.size(); ++i) {
            EXPECT_TRUE(inside(rs[i], window)) << parts[i];
            for (size_t j = i + 1; j < rs.size(); ++j)
                EXPECT_FALSE(rs[i].overlaps(rs[j])) << parts[i] << " / " << parts[j];
        }
        // The panel's own button stands in its middle, clear of the bottom edge.
        const bs::Rect accept = rect("Canvas/PrivacyPanel/Window/acceptprivacy");
        EXPECT_NEAR(accept.x + accept.w / 2, window.x + window.w / 2, 1);
        EXPECT_GT(window.y + window.h - (accept.y + accept.h), 0.03f * window.h);
        // Every button is what a tap at its centre reaches.
        for (const char* b : {"showprivacy", "showterms", "acceptprivacy"}) {
            const std::string path = "Canvas/PrivacyPanel/Window/" + std::string(b);
            const bs::Button* hit = ui.buttonAt(centreOf(*e, path.c_str()));
            ASSERT_NE(hit, nullptr) << b;
            EXPECT_EQ(hit->gameObject().name(), b);
        }
        EXPECT_EQ(ui.buttonAt(centreOf(*e, "Canvas/Logo")), nullptr) << "the dim takes taps outside the window";
    }
}

// The level map with its BACK, on the same screens: every piece inside the
// window, none on another, BACK what a tap reaches.
TEST(StartSceneLayout, TheLevelMapFitsEveryAspectRatio) {
    FrontendAssets a;
    for (const auto& [w, h] : {std::pair{1920, 1080}, std::pair{2340, 1080}, std::pair{1440, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        auto e = startAt(a, 0);
        e->prefs().setInt(state::keys::Privacy, 1);
        state::requestLevelMap(e->prefs());
        e->setScreenSize(w, h);
        e->frame(kDt);
        bs::Ui& ui = e->ui();
        auto rect = [&](const std::string& path) {
            return ui.rectOf(*e->findByPath("Canvas/LevelMap/window/" + path));
        };
        const bs::Rect window = ui.rectOf(*e->findByPath("Canvas/LevelMap/window"));
        EXPECT_TRUE(inside(window, ui.rectOf(*e->findByPath("Canvas"))));
        const std::vector<std::string> parts = {"mapback",     "title",       "hint",
                                                "grid/level1", "grid/level2", "grid/level3"};
        for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_TRUE(inside(rect(parts[i]), window)) << parts[i];
            for (size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(rect(parts[i]).overlaps(rect(parts[j]))) << parts[i] << " / " << parts[j];
        }
        const bs::Button* hit = ui.buttonAt(centreOf(*e, "Canvas/LevelMap/window/mapback"));
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->gameObject().name(), "mapback");
    }
}
