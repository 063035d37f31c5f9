#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "frontend/FrontendAssets.h"
#include "state/PrefKeys.h"
#include "state/WebPages.h"
#include "store/PrefStore.h"
#include "ui/Image.h"

using namespace frontend_test;
namespace keys = state::keys;

namespace {
constexpr const char* kPanel = "Canvas/PrivacyPanel";
constexpr const char* kLabel = "Canvas/Loading/Label";
constexpr const char* kFill = "Canvas/Loading/Bar/Fill";

bool panelShown(bs::Engine& e) { return e.findByPath(kPanel)->shown(); }
float fillAmount(bs::Engine& e) { return e.findByPath(kFill)->get<bs::Image>()->fillAmount; }

// Runs frames until the scene changes; the frame it changed in, if it did.
std::optional<uint64_t> runUntilSceneChanges(bs::Engine& e, int maxFrames) {
    const int from = e.scenes().currentIndex();
    for (int i = 0; i < maxFrames; ++i) {
        e.frame(kDt);
        if (e.scenes().currentIndex() != from) return e.frameNumber();
    }
    return std::nullopt;
}
}  // namespace

TEST(StartScene, EmptyStoreWaitsBehindThePrivacyPanelAndThePageButtonsChangeNothing) {
    FrontendAssets a;
    auto e = startAt(a, 0);
    for (int i = 0; i < 20 * 60; ++i) e->frame(kDt);
    EXPECT_TRUE(panelShown(*e));
    EXPECT_EQ(e->scenes().currentIndex(), 0);
    EXPECT_EQ(e->routines().count(), 0u) << "no loading routine runs";
    EXPECT_EQ(labelText(*e, kLabel), "");
    EXPECT_EQ(fillAmount(*e), 0.0f);
    EXPECT_TRUE(e->prefs().all().empty()) << "the gate writes nothing";

    tap(*e, "Canvas/PrivacyPanel/Window/showprivacy");
    const uint64_t privacyFrame = e->frameNumber();
    tap(*e, "Canvas/PrivacyPanel/Window/showterms");
    const uint64_t termsFrame = e->frameNumber();
    for (int i = 0; i < 5 * 60; ++i) e->frame(kDt);

    const auto& urls = e->events().urls;
    ASSERT_EQ(urls.size(), 2u);
    EXPECT_EQ(urls[0].url, state::privacyPolicyUrl());
    EXPECT_EQ(urls[0].frame, privacyFrame);
    EXPECT_EQ(urls[1].url, state::termsOfUseUrl());
    EXPECT_EQ(urls[1].frame, termsFrame);
    EXPECT_NE(urls[0].url, urls[1].url);
    EXPECT_TRUE(urls[0].url.starts_with("https://")) << urls[0].url;
    EXPECT_TRUE(urls[1].url.starts_with("https://")) << urls[1].url;
    EXPECT_TRUE(panelShown(*e));
    EXPECT_EQ(e->scenes().currentIndex(), 0);
    EXPECT_TRUE(e->prefs().all().empty());
    EXPECT_TRUE(e->events().vibrations.empty());
}

TEST(StartScene, AcceptStoresTheChoiceAndLoadsLevelOne) {
    FrontendAssets a;
    auto e = startAt(a, 0);
    e->frame(kDt);
    // Level 1 has two roots: its held load ends a float rounding step below
    // 0.9, which must still count as ready.
    tap(*e, "Canvas/PrivacyPanel/Window/acceptprivacy");
    EXPECT_FALSE(panelShown(*e));
    EXPECT_EQ(e->prefs().getInt(keys::Privacy), 1);
    EXPECT_EQ(e->prefs().getInt(keys::currentscene0), 1);
    const auto changed = runUntilSceneChanges(*e, 400);
    ASSERT_TRUE(changed);
    EXPECT_EQ(e->scenes().currentIndex(), 1);
    EXPECT_EQ(e->scenes().currentName(), "Level1");
    ASSERT_EQ(e->events().vibrations.size(), 1u);
    EXPECT_EQ(e->events().vibrations[0].frame, *changed);
    EXPECT_EQ(e->events().vibrations[0].ms, 20);
}

TEST(StartScene, TheStoreDecidesWhatLoads) {
    struct Case {
        const char* what;
        int privacy;
        std::optional<int> stored;
        std::optional<int> loads;  // none: the panel shows and nothing loads
        int storedAfter;
        const char* warning;  // on stderr, or "" for none
    };
    const Case cases[] = {
        {"accepted, level 3 saved", 1, 3, 3, 3, ""},
        {"accepted, nothing saved", 1, std::nullopt, 1, 1, ""},
        {"level beyond the build list", 1, 9, 1, 9,
         "currentscene0 is 9, but the build list has no level 9; starting level 1"},
        {"negative level", 1, -4, 1, -4, "currentscene0 is -4"},
        {"the start scene itself", 1, 0, 1, 1, ""},
        {"Privacy set, but not to 1", 2, 3, std::nullopt, 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrontendAssets a;
        auto e = startAt(a, 0);
        e->prefs().setInt(keys::Privacy, c.privacy);
        if (c.stored) e->prefs().setInt(keys::currentscene0, *c.stored);
        testing::internal::CaptureStderr();
        e->frame(kDt);
        const bool panelAtStart = panelShown(*e);
        const auto changed = runUntilSceneChanges(*e, 400);
        const std::string err = testing::internal::GetCapturedStderr();
        if (c.loads) {
            EXPECT_FALSE(panelAtStart);
            ASSERT_TRUE(changed);
            EXPECT_EQ(e->scenes().currentIndex(), *c.loads);
            ASSERT_EQ(e->events().vibrations.size(), 1u);
            EXPECT_EQ(e->events().vibrations[0].ms, 20);
        } else {
            EXPECT_TRUE(panelAtStart);
            EXPECT_FALSE(changed);
            EXPECT_TRUE(e->events().vibrations.empty());
        }
        EXPECT_EQ(e->prefs().getInt(keys::currentscene0), c.storedAfter)
            << "a bad saved level is kept, not overwritten";
        if (*c.warning) {
            EXPECT_NE(err.find(c.warning), std::string::npos) << err;
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        } else {
            EXPECT_EQ(err, "");
        }
    }
}

// After each frame: the label, the bar, and where the real load is.
struct Sample {
    std::string label;
    float fill;
    float progress;
};

TEST(StartScene, CountUpThenTheRealLoadThenOneFrameAtFullThenTheLevel) {
    struct Case {
        const char* what;
        int slowLevel;
    };
    for (const Case c :
         {Case{"a load that is ready during the count-up", 0}, Case{"a load slower than the count-up", 2}}) {
        SCOPED_TRACE(c.what);
        FrontendAssets a(c.slowLevel);
        auto e = startAt(a, 0);
        e->prefs().setInt(keys::Privacy, 1);
        e->prefs().setInt(keys::currentscene0, 2);
        e->frame(kDt);
        EXPECT_EQ(labelText(*e, kLabel), "") << "nothing shown before the first wait ends";
        // While it runs, the engine hands back the load the start scene began.
        const std::shared_ptr<bs::AsyncLoad> load = e->scenes().loadAsync(2);
        ASSERT_FALSE(load->allowSceneActivation);

        std::vector<Sample> s(2);  // s[f] is taken after frame f
        while (e->scenes().currentIndex() == 0 && s.size() < 400) {
            e->frame(kDt);
            if (e->scenes().currentIndex() != 0) break;
            s.push_back({labelText(*e, kLabel), fillAmount(*e), load->progress()});
            EXPECT_TRUE(e->events().vibrations.empty()) << "frame " << e->frameNumber();
        }
        const uint64_t levelFrame = e->frameNumber();
        ASSERT_EQ(e->scenes().currentIndex(), 2);

        // One value per wait of 0.01 s (one frame at 60 fps). The step that
        // shows 98 goes straight on to the real progress, which writes over it.
        for (int f = 2; f <= 99; ++f) {
            EXPECT_EQ(s[size_t(f)].label, loadingText(f - 2)) << "frame " << f;
            EXPECT_FLOAT_EQ(s[size_t(f)].fill, float(f - 2) / 100) << "frame " << f;
        }
        // Then 99 % for as long as the load is not ready (0.9, up to rounding),
        // read as it was at the end of the frame before.
        size_t full = 100;
        while (full < s.size() && s[full - 1].progress < 0.9f - 1e-6f) {
            EXPECT_EQ(s[full].label, loadingText(99)) << "frame " << full;
            EXPECT_GE(s[full].fill, 0.99f);
            EXPECT_LT(s[full].fill, 1.0f);
            EXPECT_GE(s[full].fill, s[full - 1].fill);
            ++full;
        }
        if (c.slowLevel)
            EXPECT_GT(full, 130u) << "the slow level held the bar at 99 %";
        else
            EXPECT_EQ(full, 100u);
        // 100 % with a full bar for exactly one frame, then the level.
        ASSERT_EQ(s.size(), full + 1);
        EXPECT_EQ(s[full].label, loadingText(100));
        EXPECT_EQ(s[full].fill, 1.0f);
        EXPECT_EQ(levelFrame, full + 1);
        ASSERT_EQ(e->events().vibrations.size(), 1u);
        EXPECT_EQ(e->events().vibrations[0].frame, levelFrame);
        EXPECT_EQ(e->events().vibrations[0].ms, 20);
    }
}

TEST(StartScene, ALevelThatCannotBeBuiltFallsBackToLevelOne) {
    struct Case {
        int broken, saved;
        std::optional<int> loads;
        const char* label;  // after the run, while still in the start scene
    };
    for (const Case c : {Case{2, 2, 1, ""}, Case{1, 1, std::nullopt, "Could not load the level."}}) {
        SCOPED_TRACE("level " + std::to_string(c.broken) + " broken");
        FrontendAssets a;
        const std::string file = "scenes/level" + std::to_string(c.broken) + ".json";
        std::ofstream(a.dir / file) << R"({"objects": [{"name": "Saw", "components": [{"type": "Sawblade"}]}]})";
        auto e = startAt(a, 0);
        e->prefs().setInt(keys::Privacy, 1);
        e->prefs().setInt(keys::currentscene0, c.saved);
        testing::internal::CaptureStderr();
        runUntilSceneChanges(*e, 400);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(file + ": /Saw: unknown component type 'Sawblade'"), std::string::npos) << err;
        if (c.loads) {
            EXPECT_EQ(e->scenes().currentIndex(), *c.loads);
            EXPECT_EQ(e->events().vibrations.size(), 1u);
        } else {
            EXPECT_EQ(e->scenes().currentIndex(), 0);
            EXPECT_EQ(labelText(*e, kLabel), c.label);
            EXPECT_TRUE(e->events().vibrations.empty());
            EXPECT_EQ(e->routines().count(), 0u);
        }
    }
}
