#include "flow/Coach.h"

#include <algorithm>
#include <cmath>

#include "core/Describe.h"
#include "core/Engine.h"
#include "flow/Hud.h"
#include "player/PlayerCharacter.h"
#include "state/Onboarding.h"
#include "state/Tags.h"
#include "ui/Label.h"
#include "ui/UiRect.h"

namespace {
constexpr const char* kFireTip = "3 flames = FIRE MODE";
constexpr const char* kGateTip = "Checkpoint! A continue starts here";
constexpr const char* kTipsAgainLine = "Tips are back for your next run";
constexpr float kPi = 3.14159265f;
bs::PrefStore& prefs() { return bs::engine().prefs(); }
}  // namespace

const bs::TypeInfo& Coach::typeInfo() {
    using T = Coach;
    static const bs::TypeInfo t = bs::describe<T>("Coach")
                                      .field<&T::taphint>("taphint")
                                      .field<&T::tip>("tip")
                                      .field<&T::tiptext>("tiptext")
                                      .field<&T::wallhand>("wallhand")
                                      .field<&T::hand>("hand")
                                      .field<&T::starthint>("starthint")
                                      .field<&T::slowScale>("slowScale")
                                      .field<&T::tipSeconds>("tipSeconds")
                                      .field<&T::coaching>("coaching")
                                      .field<&T::freezeX>("freezeX")
                                      .field<&T::tipLeft>("tipLeft")
                                      .action<&T::showtipsagain>("showtipsagain");
    return t;
}

Coach* Coach::find(bs::Engine& e) {
    bs::GameObject* hud = e.findWithTag(tags::CanavasM());
    return hud ? hud->get<Coach>() : nullptr;
}

void Coach::onStart() { m_handSize = hand->require<bs::UiRect>().size.x; }

void Coach::runStarted() {
    // A new run (a restart, the next level) starts clean.
    coaching = false;
    wallhand->setActive(false);
    if (state::tipSeen(prefs(), state::Tip::StartHint)) return;
    state::markTipSeen(prefs(), state::Tip::StartHint);
    // The overlay removes itself at the first press; the kept one stays for
    // the next time the tips are asked for again.
    bs::Engine& e = bs::engine();
    bs::GameObject& copy = e.instantiate(*taphint);
    e.setParent(copy, taphint->parent());
    copy.setActive(true);
    m_hintCopy = copy;
    if (bs::GameObject* finger = copy.findChild("finger")) {
        m_hintFinger = *finger;
        m_fingerSize = finger->require<bs::UiRect>().size.x;
    }
}

void Coach::passedGate() {
    if (state::tipSeen(prefs(), state::Tip::Gate)) return;
    state::markTipSeen(prefs(), state::Tip::Gate);
    showTip(kGateTip);
}

void Coach::pickedFire() {
    if (state::tipSeen(prefs(), state::Tip::FireMode)) return;
    state::markTipSeen(prefs(), state::Tip::FireMode);
    showTip(kFireTip);
}

void Coach::nearWall(float stopAtX, float groundY) {
    if (coaching || state::tipSeen(prefs(), state::Tip::Wall)) return;
    PlayerCharacter& p = PlayerCharacter::current();
    // Already on a block: the player stacks without being told.
    if (p.Personnage->position().y > groundY + 0.25f || p.isDying()) {
        state::markTipSeen(prefs(), state::Tip::Wall);
        return;
    }
    coaching = true;
    freezeX = stopAtX;
    m_blocksBefore = p.i;
    if (m_hintCopy) bs::destroy(*m_hintCopy);  // the hand below says it now
    wallhand->setActive(true);
}

void Coach::startPanelShown() { starthint->setActive(state::tipSeen(prefs(), state::Tip::StartHint)); }

void Coach::showtipsagain() {
    state::showTipsAgain(prefs());
    showTip(kTipsAgainLine);
    startPanelShown();  // the overlay will say it after PLAY
}

void Coach::showTip(const char* text) {
    // One line at a time: a new tip waits until the one up has been read.
    if (tip->activeSelf() && m_tipShownFor < kMinTipSeconds) {
        m_waitingTip = text;
        return;
    }
    tiptext->setText(text);
    tip->setActive(true);
    tipLeft = tipSeconds;
    m_tipShownFor = 0;
}

void Coach::tickTip(float dt) {
    if (!tip->activeSelf()) return;
    m_tipShownFor += dt;
    tipLeft -= dt;
    if (m_waitingTip && m_tipShownFor >= kMinTipSeconds) {
        const char* next = m_waitingTip;
        m_waitingTip = nullptr;
        tip->setActive(false);
        showTip(next);
        return;
    }
    if (tipLeft <= 0) tip->setActive(false);
}

void Coach::onFrame() {
    bs::Engine& e = bs::engine();
    const Hud* hud = gameObject().get<Hud>();
    // Behind the pause panel nothing moves on, the tips included.
    if (hud && hud->paused()) return;
    // Real time: the tips and the hand go on while the game is slowed.
    const float dt = e.time().unscaledDelta;
    tickTip(dt);
    if (m_hintFinger) pulse(m_hintFinger->require<bs::UiRect>(), m_fingerSize);
    if (coaching) coachWall(dt);
}

// A hand that beats gently: the eye finds what moves.
void Coach::pulse(bs::UiRect& r, float size) {
    const float wave = std::sin(float(bs::engine().time().unscaledTime) * 2 * kPi * kPulseHz);
    const float now = size * (1 + kPulse * wave);
    r.size = {now, now};
}

void Coach::coachWall(float dt) {
    bs::Engine& e = bs::engine();
    PlayerCharacter* p = PlayerCharacter::find();
    const Hud* hud = gameObject().get<Hud>();
    if (!p || !hud || !hud->runIsOn() || p->isDying()) {
        // The run ended some other way (restart, home): whatever ended it set the time.
        coaching = false;
        wallhand->setActive(false);
        return;
    }
    if (p->i > m_blocksBefore) return endWall();
    float& scale = e.time().timeScale;
    if (p->Personnage->position().x >= freezeX)
        scale = 0;
    else
        scale = std::max(slowScale, scale - kEasePerSecond * dt);
    pulse(hand->require<bs::UiRect>(), m_handSize);
}

void Coach::endWall() {
    coaching = false;
    wallhand->setActive(false);
    hand->require<bs::UiRect>().size = {m_handSize, m_handSize};
    bs::engine().time().timeScale = 1;
    state::markTipSeen(prefs(), state::Tip::Wall);
}
