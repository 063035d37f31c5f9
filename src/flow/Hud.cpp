#include "flow/Hud.h"

#include <string>

#include "core/Describe.h"
#include "core/Engine.h"
#include "flow/GiftBox.h"
#include "physics/Body.h"
#include "player/PlayerCharacter.h"
#include "render/SpriteRenderer.h"
#include "render/Trail.h"
#include "scene/Scenes.h"
#include "state/Coins.h"
#include "state/Decimal.h"
#include "state/PrefKeys.h"
#include "state/Prefs.h"
#include "state/Tags.h"
#include "state/WebPages.h"
#include "ui/Label.h"
#include "ui/Slider.h"

const bs::TypeInfo& Hud::typeInfo() {
    using T = Hud;
    static const bs::TypeInfo t = bs::describe<T>("CanavasManager")
                                      .field<&T::startpanel>("startpanel")
                                      .field<&T::scorepannel>("scorepannel")
                                      .field<&T::Preferenceg>("Preferenceg")
                                      .field<&T::Paneljeton>("Paneljeton")
                                      .field<&T::Gameoverpannel>("Gameoverpannel")
                                      .field<&T::Plateformeselect>("Plateformeselect")
                                      .field<&T::Floorselect>("Floorselect")
                                      .field<&T::Personnageselect>("Personnageselect")
                                      .field<&T::GameOverpannel>("GameOverpannel")
                                      .field<&T::buttonsonon>("buttonsonon")
                                      .field<&T::buttonvibrationon>("buttonvibrationon")
                                      .field<&T::Personnage>("Personnage")
                                      .field<&T::Startcontinue>("Startcontinue")
                                      .field<&T::Score>("Score")
                                      .field<&T::BestScore>("BestScore")
                                      .field<&T::Score1>("Score1")
                                      .field<&T::BestScore1>("BestScore1")
                                      .field<&T::Scoretomporaire>("Scoretomporaire")
                                      .field<&T::firecounter>("firecounter")
                                      .field<&T::scorecounter>("scorecounter")
                                      .field<&T::nstartlevel>("nstartlevel")
                                      .field<&T::nnextlevel>("nnextlevel")
                                      .field<&T::jetonspaneljetons>("jetonspaneljetons")
                                      .field<&T::slide>("slide")
                                      .field<&T::Panelfire>("Panelfire")
                                      .field<&T::Panelscore>("Panelscore")
                                      .field<&T::NextLevel>("NextLevel")
                                      .field<&T::buttoncontinue>("buttoncontinue")
                                      .field<&T::scorecoins>("scorecoins")
                                      .field<&T::ratepanel>("ratepanel")
                                      .field<&T::rewadedpnel>("rewadedpnel")
                                      .field<&T::pausebutton>("pausebutton")
                                      .field<&T::pausepanel>("pausepanel")
                                      .field<&T::levelnumber>("levelnumber")
                                      .field<&T::nextlevelwindow>("nextlevelwindow")
                                      .field<&T::ratepending>("ratepending")
                                      .field<&T::pausedscale>("pausedscale")
                                      .field<&T::pausedblocked>("pausedblocked")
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

namespace {
bs::PrefStore& prefs() { return bs::engine().prefs(); }
void setMessages(const std::string& text) {
    bs::engine().forEachWithTag(tags::message(), [&](bs::GameObject& o) {
        if (auto* l = o.get<bs::Label>()) l->setText(text);
    });
}
}  // namespace

void Hud::onStart() {
    if (prefs().getInt(state::keys::vibreuronoff) == 1) buttonvibrationon->setActive(false);
    if (prefs().getInt(state::keys::sononoff) == 1) buttonsonon->setActive(false);
    if (bs::GameObject* player = bs::findWithTag(tags::Player())) Personnage = *player;
}

void Hud::onFrame() {
    showPromptsOneAtATime();
    const bool pausable = runIsOn() && !PlayerCharacter::current().isDying();
    if (pausebutton->activeSelf() != pausable) pausebutton->setActive(pausable);
}

void Hud::playSound(const char* clip) {
    if (state::soundOn(prefs())) bs::engine().playSound(clip, gameObject());
}

// ---------------------------------------------------------------- panels

void Hud::startgame() {
    scorepannel->setActive(true);
    startpanel->setActive(false);
    Preferenceg->setActive(false);
    PlayerCharacter::current().startRunning();
}

void Hud::personnageselect() {
    Personnageselect->setActive(true);
    Preferenceg->setActive(false);
    startpanel->setActive(false);
}

void Hud::Plateformeselection() {
    Plateformeselect->setActive(true);
    Preferenceg->setActive(false);
    startpanel->setActive(false);
}

void Hud::Floorselection() {
    Floorselect->setActive(true);
    Preferenceg->setActive(false);
    startpanel->setActive(false);
}

void Hud::backtoprefrence() {
    Preferenceg->setActive(true);
    startpanel->setActive(true);
    Paneljeton->setActive(true);
    Personnageselect->setActive(false);
    Plateformeselect->setActive(false);
    Floorselect->setActive(false);
    GameOverpannel->setActive(false);
    NextLevel->setActive(false);
    jetonspaneljetons->setText(std::to_string(prefs().getInt(state::keys::Jetons)));
}

void Hud::firstlevel() {
    Preferenceg->setActive(true);
    scorepannel->setActive(true);
    Paneljeton->setActive(true);
}

void Hud::selectiondupersonnage() {
    Preferenceg->setActive(true);
    startpanel->setActive(true);
    refreshskins();
}

void Hud::refreshskins() {
    bs::Scenes& s = bs::engine().scenes();
    s.load(s.currentIndex());
}

void Hud::loadnextlevel() {
    bs::Scenes& s = bs::engine().scenes();
    s.load(s.currentIndex() + 1);
}

bool Hud::runIsOn() const {
    return scorepannel->activeSelf() && !Startcontinue->activeSelf() && !Gameoverpannel->activeSelf() &&
           !NextLevel->activeSelf() && !pausepanel->activeSelf();
}

// ---------------------------------------------------------------- game over and continue

void Hud::GameOver() {
    PlayerCharacter::current().resetFireMode();
    Gameoverpannel->setActive(true);
    scorepannel->setActive(false);
    Score->setText(Scoretomporaire->text);
    prefs().setInt(state::keys::Score, 0);
    buttoncontinue->setActive(prefs().getInt(state::keys::Continuegame) != 0);
    const int score = state::parseDecimal(Score->text, "the game-over score label");
    if (score > prefs().getInt(state::keys::BestScore)) prefs().setInt(state::keys::BestScore, score);
    BestScore->setText(std::to_string(prefs().getInt(state::keys::BestScore)));
}

void Hud::continueGame() {
    bs::Engine& e = bs::engine();
    const int left = prefs().getInt(state::keys::Continuegame) - 1;
    prefs().setInt(state::keys::Continuegame, left);
    if (bs::GameObject* life = e.findWithTag(tags::life())) life->require<bs::Label>().setText(std::to_string(left));
    Gameoverpannel->setActive(false);
    scorepannel->setActive(true);

    bs::GameObject& player = e.requireWithTag(tags::Player());
    bs::Body& body = player.require<bs::Body>();
    body.setFreezeRotation(true);
    player.setPosition({prefs().getFloat(state::keys::Positiondux) + 0.5f, prefs().getFloat(state::keys::Positionduy),
                        player.position().z});
    body.setVelocity({0, 0});
    player.setRotation(0);
    // No ribbon from where the run ended back to the continue point.
    if (auto* trail = player.get<bs::Trail>()) {
        trail->clear();
        trail->emitting = true;
    }
    player.require<bs::SpriteRenderer>().color = {1, 1, 1, 1};
    PlayerCharacter& p = PlayerCharacter::current();
    e.requireWithTag(tags::PersonnageCDtag()).require<bs::SpriteRenderer>().color = p.TR;
    p.enablediebox();
    e.forEachWithTag(tags::PlayerClone(), [](bs::GameObject& b) { bs::destroy(b); });
    e.time().timeScale = 1;
    Startcontinue->setActive(true);
}

void Hud::Continuethenstart() {
    bs::Engine& e = bs::engine();
    e.time().timeScale = 1;
    Startcontinue->setActive(false);
    PlayerCharacter& p = PlayerCharacter::current();
    p.SetVelocity(PlayerCharacter::kRunSpeed, 0);
    e.forEachWithTag(tags::PlayerClone(), [](bs::GameObject& b) { bs::destroy(b); });
    p.revive();
    setMessages("Congratulations, 100 coins have been added successfully to your account");
}

void Hud::Restart() {
    bs::engine().time().timeScale = 1;
    Scoretomporaire->setText("0");
    backtoprefrence();
    refreshskins();
}

void Hud::shownextlevelpanel() {
    setMessages("");
    scorepannel->setActive(false);
    prefs().setInt(state::keys::currentscene0, bs::engine().scenes().currentIndex() + 1);
    NextLevel->setActive(true);
    Score1->setText(Scoretomporaire->text);
    const int score = state::parseDecimal(Score1->text, "the next-level score label");
    prefs().setInt(state::keys::Score, score);
    if (score > prefs().getInt(state::keys::BestScore)) prefs().setInt(state::keys::BestScore, score);
    BestScore1->setText(std::to_string(prefs().getInt(state::keys::BestScore)));
    playSound("levelcomplete");
}

// ---------------------------------------------------------------- counters

void Hud::addscore() { startRoutine(addscoreone()); }
void Hud::addscore1() {
    playSound("gate");
    startRoutine(addscoreone1());
}
// The pickup plays its own sound (FirePickup).
void Hud::FirecounterOn() { startRoutine(CountFireon()); }
bs::Routine Hud::addscoreone() { return addToScore(1, "+1"); }
bs::Routine Hud::addscoreone1() { return addToScore(15, "+15"); }

bs::Routine Hud::addToScore(int points, const char* shown) {
    Panelscore->setActive(true);
    scorecounter->setText(shown);
    const int score = state::parseDecimal(Scoretomporaire->text, "the running score label");
    Scoretomporaire->setText(std::to_string(score + points));
    co_await bs::waitSeconds(0.4f);
    Panelscore->setActive(false);
}

bs::Routine Hud::CountFireon() {
    static const char* const kShown[] = {"X1", "X2", "Fire"};
    for (int stage = 1; stage <= 3; ++stage) {
        if (prefs().getInt(state::keys::FIRE) != stage) continue;
        Panelfire->setActive(true);
        firecounter->setText(kShown[stage - 1]);
        co_await bs::waitSeconds(0.4f);
        Panelfire->setActive(false);
    }
}

// ---------------------------------------------------------------- settings and prompts

void Hud::sonoffon() {
    const int v = prefs().getInt(state::keys::sononoff);
    if (v == 0) {
        buttonsonon->setActive(false);
        prefs().setInt(state::keys::sononoff, 1);
    } else if (v == 1) {
        buttonsonon->setActive(true);
        prefs().setInt(state::keys::sononoff, 0);
    }
}

void Hud::vibrationonoff() {
    const int v = prefs().getInt(state::keys::vibreuronoff);
    if (v == 0) {
        buttonvibrationon->setActive(false);
        prefs().setInt(state::keys::vibreuronoff, 1);
    } else if (v == 1) {
        buttonvibrationon->setActive(true);
        prefs().setInt(state::keys::vibreuronoff, 0);
    }
}

// The level end may open the gift box and the rate prompt in one go: the gift
// box comes first, the rate prompt once it is closed, and the next-level panel
// shows its buttons only when neither is up. Each prompt dims what is behind
// it and takes every tap, so only its own buttons can be reached.
void Hud::showratepanel() {
    if (rewadedpnel->activeSelf()) {
        ratepending = true;
        return;
    }
    ratepanel->setActive(true);
}

void Hud::hideratepanel() { ratepanel->setActive(false); }

void Hud::showPromptsOneAtATime() {
    const bool gift = rewadedpnel->activeSelf();
    if (ratepending && !gift) {
        ratepending = false;
        ratepanel->setActive(true);
    }
    const bool clear = !gift && !ratepanel->activeSelf();
    if (nextlevelwindow->activeSelf() != clear) nextlevelwindow->setActive(clear);
}

// ---------------------------------------------------------------- pause

bool Hud::paused() const { return pausepanel->activeSelf(); }

void Hud::pausegame() {
    if (!runIsOn() || PlayerCharacter::current().isDying()) return;
    bs::Engine& e = bs::engine();
    pausedscale = e.time().timeScale;
    e.time().timeScale = 0;
    PlayerCharacter& p = PlayerCharacter::current();
    pausedblocked = p.stackingBlocked();
    p.blockStacking();
    pausepanel->setActive(true);
}

void Hud::resumegame() {
    if (!paused()) return;
    pausepanel->setActive(false);
    bs::engine().time().timeScale = pausedscale;
    PlayerCharacter& p = PlayerCharacter::current();
    if (pausedblocked)
        p.blockStacking();
    else
        p.allowStacking();
}

void Hud::pauserestart() {
    pausepanel->setActive(false);
    Restart();
}

void Hud::pausehome() {
    pausepanel->setActive(false);
    bs::engine().time().timeScale = 1;
    Scoretomporaire->setText("0");
    bs::engine().scenes().load(0);
}

void Hud::rategame() {
    bs::engine().openUrl(state::storePageUrl());
    ratepanel->setActive(false);
    prefs().setInt(state::keys::Rate, 10);
}

void Hud::showrewadedpnel() {
    if (ratepanel->activeSelf()) {
        ratepanel->setActive(false);
        ratepending = true;
    }
    rewadedpnel->setActive(true);
    const int drawn = bs::engine().random().range(10, 51);
    rewadedpnel->require<GiftBox>().Reward(rewardForDraw(drawn));
}
