#include "flow/Hud.h"

#include "HudParts.h"
#include "core/Describe.h"
#include "core/Engine.h"
#include "flow/Coach.h"
#include "state/Prefs.h"
#include "state/Tags.h"
#include "ui/Label.h"
#include "ui/Slider.h"

const bs::TypeInfo& Hud::typeInfo() {
    using T = Hud;
    static const bs::TypeInfo t = bs::describe<T>("CanavasManager")
                                      .field<&T::startPanel>("startpanel")
                                      .field<&T::runPanel>("scorepannel")
                                      .field<&T::optionsPanel>("Preferenceg")
                                      .field<&T::coinsPanel>("Paneljeton")
                                      .field<&T::gameOverPanel>("Gameoverpannel")
                                      .field<&T::platformShopPanel>("Plateformeselect")
                                      .field<&T::floorShopPanel>("Floorselect")
                                      .field<&T::characterShopPanel>("Personnageselect")
                                      .field<&T::gameOverPanelAgain>("GameOverpannel")
                                      .field<&T::soundOnButton>("buttonsonon")
                                      .field<&T::vibrationOnButton>("buttonvibrationon")
                                      .field<&T::Personnage>("Personnage")
                                      .field<&T::continueTapPanel>("Startcontinue")
                                      .field<&T::Score>("Score")
                                      .field<&T::BestScore>("BestScore")
                                      .field<&T::Score1>("Score1")
                                      .field<&T::BestScore1>("BestScore1")
                                      .field<&T::runningScore>("Scoretomporaire")
                                      .field<&T::fireCountLabel>("firecounter")
                                      .field<&T::scoreGainLabel>("scorecounter")
                                      .field<&T::levelFromLabel>("nstartlevel")
                                      .field<&T::levelToLabel>("nnextlevel")
                                      .field<&T::coinsLabel>("jetonspaneljetons")
                                      .field<&T::slide>("slide")
                                      .field<&T::fireCountPanel>("Panelfire")
                                      .field<&T::scoreGainPanel>("Panelscore")
                                      .field<&T::NextLevel>("NextLevel")
                                      .field<&T::continueButton>("buttoncontinue")
                                      .field<&T::scorecoins>("scorecoins")
                                      .field<&T::ratepanel>("ratepanel")
                                      .field<&T::rewadedpnel>("rewadedpnel")
                                      .field<&T::pauseButton>("pausebutton")
                                      .field<&T::pausePanel>("pausepanel")
                                      .field<&T::levelnumber>("levelnumber")
                                      .field<&T::nextLevelWindow>("nextlevelwindow")
                                      .field<&T::deathCauseLabel>("deathcause")
                                      .field<&T::restartButton>("restartbutton")
                                      .field<&T::ratePending>("ratepending")
                                      .field<&T::pausedTimeScale>("pausedscale")
                                      .field<&T::pausedStackingBlocked>("pausedblocked")
                                      .action<&T::startgame>("startgame")
                                      .action<&T::personnageselect>("personnageselect")
                                      .action<&T::Plateformeselection>("Plateformeselection")
                                      .action<&T::Floorselection>("Floorselection")
                                      .action<&T::backtoprefrence>("backtoprefrence")
                                      .action<&T::selectiondupersonnage>("selectiondupersonnage")
                                      .action<&T::refreshskins>("refreshskins")
                                      .action<&T::continueGame>("continueGame")
                                      .action<&T::Continuethenstart>("Continuethenstart")
                                      .action<&T::Restart>("Restart")
                                      .action<&T::loadnextlevel>("loadnextlevel")
                                      .action<&T::sonoffon>("sonoffon")
                                      .action<&T::vibrationonoff>("vibrationonoff")
                                      .action<&T::hideratepanel>("hideratepanel")
                                      .action<&T::rategame>("rategame")
                                      .action<&T::pausegame>("pausegame")
                                      .action<&T::resumegame>("resumegame")
                                      .action<&T::pauserestart>("pauserestart")
                                      .action<&T::pausehome>("pausehome");
    return t;
}

Hud* Hud::find(bs::Engine& e) {
    bs::GameObject* hud = e.findWithTag(tags::CanavasM());
    return hud ? hud->get<Hud>() : nullptr;
}

namespace hud {
bs::PrefStore& prefs() { return bs::engine().prefs(); }
void playSound(const Hud& h, const char* clip) {
    if (state::soundOn(prefs())) bs::engine().playSound(clip, h.gameObject());
}
void setMessages(const char* text) {
    bs::engine().forEachWithTag(tags::message(), [&](bs::GameObject& o) {
        if (auto* l = o.get<bs::Label>()) l->setText(text);
    });
}
}  // namespace hud

void Hud::onStart() {
    hud::settings::showStored(*this);
    if (bs::GameObject* player = bs::findWithTag(tags::Player())) Personnage = *player;
}

void Hud::onFrame() {
    hud::prompts::oneAtATime(*this);
    hud::pausing::showButtonWhilePausable(*this);
}

void Hud::personnageselect() { hud::panels::showCharacterShop(*this); }
void Hud::Plateformeselection() { hud::panels::showPlatformShop(*this); }
void Hud::Floorselection() { hud::panels::showFloorShop(*this); }
void Hud::backtoprefrence() {
    hud::panels::backToStart(*this);
    if (auto* coach = gameObject().get<Coach>()) coach->startPanelShown();
}
void Hud::firstlevel() { hud::panels::levelStart(*this); }
void Hud::selectiondupersonnage() { hud::panels::afterCharacterChoice(*this); }
void Hud::refreshskins() { hud::panels::reloadLevel(); }

void Hud::startgame() {
    hud::run::start(*this);
    if (auto* coach = gameObject().get<Coach>()) coach->runStarted();
}
void Hud::GameOver() { hud::run::gameOver(*this); }
void Hud::continueGame() { hud::run::continueFromGate(*this); }
void Hud::Continuethenstart() { hud::run::runOnAfterContinue(*this); }
void Hud::Restart() { hud::run::restart(*this); }
bool Hud::runIsOn() const { return hud::run::isOn(*this); }

void Hud::addscore() { startRoutine(hud::counters::addToScore(*this, 1, "+1")); }
void Hud::addscore1() {
    hud::playSound(*this, "gate");
    startRoutine(hud::counters::addToScore(*this, 15, "+15"));
    if (auto* coach = gameObject().get<Coach>()) coach->passedGate();
}
// The pickup plays its own sound (FirePickup).
void Hud::FirecounterOn() {
    startRoutine(hud::counters::showFireCount(*this));
    if (auto* coach = gameObject().get<Coach>()) coach->pickedFire();
}

void Hud::sonoffon() { hud::settings::toggleSound(*this); }
void Hud::vibrationonoff() { hud::settings::toggleVibration(*this); }

void Hud::showratepanel() { hud::prompts::showRate(*this); }
void Hud::hideratepanel() { hud::prompts::hideRate(*this); }
void Hud::rategame() { hud::prompts::rate(*this); }
void Hud::showrewadedpnel() { hud::prompts::showGiftBox(*this); }

void Hud::pausegame() { hud::pausing::pause(*this); }
void Hud::resumegame() { hud::pausing::resume(*this); }
void Hud::pauserestart() { hud::pausing::restart(*this); }
void Hud::pausehome() { hud::pausing::home(*this); }
bool Hud::paused() const { return hud::pausing::isPaused(*this); }

void Hud::shownextlevelpanel() { hud::levelEnd::showNextLevelPanel(*this); }
void Hud::loadnextlevel() { hud::levelEnd::loadNextLevel(); }
