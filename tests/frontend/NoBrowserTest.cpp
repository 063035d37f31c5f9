// The page buttons of the privacy panel on a device that has no browser: the
// panel says so and gives the address instead of doing nothing.
#include <gtest/gtest.h>

#include "core/Device.h"
#include "frontend/FrontendAssets.h"
#include "frontend/StartScene.h"
#include "state/WebPages.h"

using namespace frontend_test;

namespace {
struct NoBrowser : bs::DeviceBackend {
    void vibrate(int) override {}
    void playSound(const std::string&) override {}
    bool openUrl(const std::string&) override { return false; }
};
}  // namespace

TEST(StartScene, APageThatNoBrowserOpensIsNamedOnThePanel) {
    FrontendAssets a;
    auto e = startAt(a, 0);
    e->frame(kDt);
    const char* const kNote = "Canvas/PrivacyPanel/Window/nobrowser";
    EXPECT_FALSE(e->findByPath(kNote)->shown());
    NoBrowser device;
    e->setDeviceBackend(&device);
    e->findByPath("scenemaganger")->require<StartScene>().showterms();
    e->setDeviceBackend(nullptr);
    EXPECT_TRUE(e->findByPath(kNote)->shown());
    EXPECT_NE(e->findByPath(kNote)->require<bs::Label>().text.find(state::termsOfUseUrl()), std::string::npos);
}
