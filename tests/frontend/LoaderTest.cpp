#include <gtest/gtest.h>

#include "frontend/FrontendAssets.h"
#include "frontend/LevelLoader.h"
#include "ui/Image.h"

using namespace frontend_test;

namespace {
constexpr const char* kScreen = "LevelSelect/LoadingScreen";
constexpr const char* kLabel = "LevelSelect/LoadingScreen/Label";
constexpr const char* kFill = "LevelSelect/LoadingScreen/Bar/Fill";
constexpr const char* kLevel2 = "LevelSelect/Levels/Level2";
constexpr const char* kLevel3 = "LevelSelect/Levels/Level3";
constexpr const char* kPrompt = "Click anywhere to start.";

float fillAmount(bs::Engine& e) { return e.findByPath(kFill)->get<bs::Image>()->fillAmount; }
}  // namespace

// Level 1 carries the level select; level 2 is the slow one.
TEST(LevelLoader, LoadsBehindItsScreenAndStartsOnTheFirstTapAfterTheLoadIsReady) {
    FrontendAssets a(2);
    auto e = startAt(a, 1);
    e->frame(kDt);
    const bs::Vec2 button = centreOf(*e, kLevel2);
    bs::GameObject& level2 = *e->findByPath(kLevel2);
    const bs::Ref<LevelLoader> loader(level2.handle(), level2.get<LevelLoader>()->index());
    EXPECT_FALSE(e->findByPath(kScreen)->shown());

    tapAt(*e, button);
    EXPECT_TRUE(e->findByPath(kScreen)->shown());
    EXPECT_FALSE(level2.get<bs::Button>()->interactable);
    EXPECT_EQ(labelText(*e, kLabel), loadingText(0));
    const std::shared_ptr<bs::AsyncLoad> load = e->scenes().loadAsync(2);  // the one the loader runs
    ASSERT_FALSE(load->allowSceneActivation);

    // Loading: the label follows the real progress, read as it stood at the end
    // of the frame before. Taps anywhere, the button included, change nothing.
    int frames = 0;
    while (loader->_progress < 1) {
        ASSERT_LT(++frames, 400);
        const float before = load->progress();
        const bs::Vec2 at = frames % 20 < 10 ? button : bs::Vec2{100, 100};
        if (before < 0.8f && frames % 5 == 0) e->input().down(at);
        if (before < 0.8f && frames % 5 == 1) e->input().up(at);
        e->frame(kDt);
        EXPECT_FLOAT_EQ(loader->_progress, std::min(1.0f, before / 0.9f));
        EXPECT_EQ(labelText(*e, kLabel), loadingText(int(double(loader->_progress) * 100)));
        EXPECT_FLOAT_EQ(fillAmount(*e), loader->_progress);
        EXPECT_FALSE(loader->clicked);
        EXPECT_EQ(e->routines().count(), 1u) << "one load, however often the button is tapped";
    }
    EXPECT_GT(frames, 60) << "the slow level took a while";
    EXPECT_EQ(labelText(*e, kLabel), loadingText(100)) << "100 % shows for one frame";
    EXPECT_EQ(fillAmount(*e), 1.0f);

    // The prompt, then nothing until a tap: the taps made while loading do not count.
    for (int i = 0; i < 120; ++i) {
        e->frame(kDt);
        EXPECT_EQ(labelText(*e, kLabel), kPrompt);
    }
    EXPECT_EQ(e->scenes().currentIndex(), 1);
    EXPECT_FALSE(loader->clicked);

    e->input().down({500, 500});
    e->frame(kDt);
    EXPECT_EQ(e->scenes().currentIndex(), 1) << "a press is not a tap";
    e->input().up({500, 500});
    e->frame(kDt);
    EXPECT_EQ(e->scenes().currentIndex(), 2) << "the release starts the level in its own frame";
    EXPECT_EQ(e->scenes().currentName(), "Level2");
}

TEST(LevelLoader, ABuildIndexWithNoSceneGivesTheLevelBack) {
    FrontendAssets a;
    auto e = startAt(a, 1);
    bs::GameObject& level3 = *e->findByPath(kLevel3);
    level3.get<bs::Button>()->onClick[0].arg = 9;
    e->frame(kDt);
    testing::internal::CaptureStderr();
    tap(*e, kLevel3);
    for (int i = 0; i < 30; ++i) e->frame(kDt);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("no scene with build index 9"), std::string::npos) << err;
    EXPECT_FALSE(e->findByPath(kScreen)->shown()) << "no loading screen that never ends";
    EXPECT_EQ(e->routines().count(), 0u);
    EXPECT_EQ(e->scenes().currentIndex(), 1);
    EXPECT_FALSE(level3.get<bs::Button>()->interactable);
    tap(*e, "LevelSelect/Levels/Level1");
    EXPECT_TRUE(e->findByPath(kScreen)->shown()) << "the other levels still load";
}
