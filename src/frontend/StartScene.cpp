#include "frontend/StartScene.h"

#include <cstdio>
#include <memory>

#include "base/Printable.h"
#include "core/Describe.h"
#include "core/Engine.h"
#include "frontend/LoadingProgress.h"
#include "scene/Scenes.h"
#include "state/LevelProgress.h"
#include "state/PrefKeys.h"
#include "state/Prefs.h"
#include "state/WebPages.h"
#include "store/PrefStore.h"

namespace {
constexpr int kFirstLevel = 1;
constexpr float kCountUpStep = 0.01f;  // seconds per percent of the count-up
constexpr int kCountUpLast = 98;
constexpr int kReadyVibrationMs = 20;

std::shared_ptr<bs::AsyncLoad> startHeldLoad(int index) {
    std::shared_ptr<bs::AsyncLoad> load = bs::engine().scenes().loadAsync(index);
    load->allowSceneActivation = false;
    return load;
}
}  // namespace

const bs::TypeInfo& StartScene::typeInfo() {
    static const bs::TypeInfo t = bs::describe<StartScene>("scenemaganger")
                                      .field<&StartScene::_progress>("_progress")
                                      .field<&StartScene::fill>("fill")
                                      .field<&StartScene::text>("text")
                                      .field<&StartScene::privacypannel>("privacypannel")
                                      .field<&StartScene::nobrowser>("nobrowser")
                                      .field<&StartScene::levelmap>("levelmap")
                                      .action<&StartScene::acceptprivacy>("acceptprivacy")
                                      .action<&StartScene::showprivacy>("showprivacy")
                                      .action<&StartScene::showterms>("showterms")
                                      .action<&StartScene::closemap>("closemap");
    return t;
}

void StartScene::onStart() {
    bs::PrefStore& prefs = bs::engine().prefs();
    // Taken whatever follows, so that it never outlives this visit.
    const bool mapAsked = state::takeLevelMapRequest(prefs);
    if (prefs.getInt(state::keys::Privacy) != 1) {
        privacypannel->setActive(true);
        return;
    }
    // No load behind the map: its level buttons each start their own.
    if (mapAsked && levelmap) {
        levelmap->open();
        return;
    }
    state::readWithDefault(prefs, state::keys::currentscene0, state::defaults::currentscene0);
    startRoutine(loadRoutine());
}

void StartScene::acceptprivacy() {
    bs::PrefStore& prefs = bs::engine().prefs();
    prefs.setInt(state::keys::Privacy, 1);
    privacypannel->setActive(false);
    state::readWithDefault(prefs, state::keys::currentscene0, state::defaults::currentscene0);
    startRoutine(loadRoutine());
}

void StartScene::closemap() {
    if (levelmap) levelmap->gameObject().setActive(false);
    state::readWithDefault(bs::engine().prefs(), state::keys::currentscene0, state::defaults::currentscene0);
    startRoutine(loadRoutine());
}

void StartScene::showprivacy() { openPage(state::privacyPolicyUrl()); }

void StartScene::showterms() { openPage(state::termsOfUseUrl()); }

void StartScene::openPage(const std::string& url) {
    if (bs::engine().openUrl(url)) return;
    nobrowser->setText("No browser opened. The page is at " + url);
    nobrowser->gameObject().setActive(true);
}

int StartScene::levelToLoad() const {
    bs::Engine& e = bs::engine();
    const int stored = e.prefs().getInt(state::keys::currentscene0);
    if (stored >= kFirstLevel && stored < e.scenes().count()) return stored;
    // A store from another version of the game, or edited by hand: a loading
    // screen that waits for a scene that does not exist would never end.
    const std::string file = e.prefs().file().string();
    std::fprintf(stderr, "blockstep: %s: %s is %d, but the build list has no level %d; starting level %d\n",
                 file.empty() ? "preference store" : bs::printable(file).c_str(), state::keys::currentscene0.data(),
                 stored, stored, kFirstLevel);
    return kFirstLevel;
}

bs::Routine StartScene::loadRoutine() {
    int index = levelToLoad();
    std::shared_ptr<bs::AsyncLoad> load = startHeldLoad(index);
    co_await bs::waitSeconds(kCountUpStep);

    // The count-up shows 0 to 98 whatever the real load is doing.
    for (int j = 0;;) {
        fill->fillAmount = float(j) / 100.0f;
        frontend::writeLoadingText(text->text, j);
        if (++j > kCountUpLast) break;
        co_await bs::waitSeconds(kCountUpStep);
    }

    // Then the real progress fills the last percent.
    while (_progress < 1) {
        if (load->failed()) {
            // The scene file could not be built (the engine has said why).
            if (index == kFirstLevel) {
                text->setText("Could not load the level.");
                co_return;
            }
            index = kFirstLevel;
            load = startHeldLoad(index);
        }
        _progress = frontend::heldLoadFraction(*load);
        fill->fillAmount = _progress * 0.01f + 0.99f;
        // In double: in float, 99 + 0.99999994 would round up to 100.
        frontend::writeLoadingText(text->text, int(double(_progress) + 99.0));
        co_await bs::nextFrame();
    }
    // The level is ready; a player who switched vibration off feels nothing.
    if (state::vibrationOn(bs::engine().prefs())) bs::engine().vibrate(kReadyVibrationMs);
    load->allowSceneActivation = true;
}
