#include "flow/LevelEndCoins.h"

#include <algorithm>
#include <cmath>

#include "core/Describe.h"
#include "core/Engine.h"
#include "flow/Hud.h"
#include "state/Coins.h"
#include "state/Prefs.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Ui.h"
#include "ui/UiRect.h"

const bs::TypeInfo& LevelEndCoins::typeInfo() {
    using T = LevelEndCoins;
    static const bs::TypeInfo t = bs::describe<T>("LevelEndCoins")
                                      .field<&T::counter>("counter")
                                      .field<&T::counterIcon>("counterIcon")
                                      .field<&T::counterLabel>("counterLabel")
                                      .field<&T::coinPanel>("coinPanel")
                                      .field<&T::coinLabel>("coinLabel")
                                      .field<&T::from>("from")
                                      .field<&T::flight>("flight")
                                      .field<&T::nextButton>("nextButton")
                                      .field<&T::firstButton>("firstButton");
    return t;
}

namespace {
bs::Vec2 centreOf(const bs::Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }
// Out to the side first, then up, slowing as it nears the counter: the arc
// bends about the point level with the start and under the counter, so the
// coins climb beside the panel's window rather than over its title (an arc
// lifted over the middle crossed the title at 4:3).
bs::Vec2 along(bs::Vec2 a, bs::Vec2 b, float u) {
    const bs::Vec2 lift{b.x, a.y};
    const float e = 1 - (1 - u) * (1 - u);
    const float k = 1 - e;
    return {k * k * a.x + 2 * k * e * lift.x + e * e * b.x, k * k * a.y + 2 * k * e * lift.y + e * e * b.y};
}
}  // namespace

size_t LevelEndCoins::coinCount() const { return flight->childCount(); }

void LevelEndCoins::flyIn(int before, int after) {
    m_before = before;
    m_after = std::max(before, after);
    m_age = 0;
    m_landed = 0;
    m_shown = -1;
    m_pressedSince = false;
    m_sinceLanding = kPopTime;
    m_counting = m_after > m_before && coinCount() > 0;
    counter->setActive(true);
    standOverCoinPanel();
    showCount(m_before);
    holdButtons(m_counting);
    if (!m_counting) showCount(m_after);
    for (bs::GameObject* c : flight->children()) c->setActive(false);
    if (m_counting) moveCoins();
}

void LevelEndCoins::onShown(bool shown) {
    if (shown) return;
    // The panel goes (the next level, a restart): nothing of this end stays.
    m_counting = false;
    m_sinceLanding = kPopTime;
    counterIcon->setLocalScale({1, 1, 1});
    counter->setActive(false);
    for (bs::GameObject* c : flight->children()) c->setActive(false);
    holdButtons(false);
}

void LevelEndCoins::onFrame() {
    if (!counter->activeSelf()) return;
    standOverCoinPanel();
    if (!m_counting) {
        if (m_sinceLanding < kPopTime) {
            m_sinceLanding += bs::engine().time().unscaledDelta;
            pop();
        }
        // After the count the copy shows what the HUD's own counter shows
        // (a gift box may pay out on top).
        auto& mine = counterLabel->require<bs::Label>();
        const auto& theirs = coinLabel->require<bs::Label>();
        if (mine.text != theirs.text) mine.setText(theirs.text);
        return;
    }
    const bs::Pointer& p = bs::engine().input().pointer();
    if (p.pressed) m_pressedSince = true;
    if (p.released && m_pressedSince) {
        m_age = kLaunchGap * float(coinCount() - 1) + kFlightTime + 1e-3f;
    } else {
        m_age += bs::engine().time().unscaledDelta;
        m_sinceLanding += bs::engine().time().unscaledDelta;
    }
    moveCoins();
}

float LevelEndCoins::landedShare() const {
    const float first = kFlightTime, last = kLaunchGap * float(coinCount() - 1) + kFlightTime;
    return std::clamp((m_age - first) / std::max(last - first, 1e-3f), 0.f, 1.f);
}

void LevelEndCoins::moveCoins() {
    bs::Ui& ui = bs::engine().ui();
    const bs::Vec2 a = centreOf(ui.rectOf(*from));
    const bs::Vec2 b = centreOf(ui.rectOf(*counterIcon));
    size_t landed = 0;
    for (size_t i = 0; i < coinCount(); ++i) {
        bs::GameObject& coin = flight->child(i);
        const float u = (m_age - kLaunchGap * float(i)) / kFlightTime;
        const bool flying = u >= 0 && u < 1;
        if (u >= 1) ++landed;
        coin.setActive(flying);
        if (flying) place(coin, along(a, b, u), true, nullptr);
    }
    if (landed > m_landed) land();
    m_landed = landed;
    pop();
    const float share = landedShare();
    showCount(m_before + int(std::lround(float(m_after - m_before) * share)));
    if (landed == coinCount()) {
        m_counting = false;
        showCount(m_after);
        holdButtons(false);
    }
}

void LevelEndCoins::pop() {
    const float left = std::max(0.f, 1 - m_sinceLanding / kPopTime);
    const float s = 1 + kPop * left;
    counterIcon->setLocalScale({s, s, 1});
}

void LevelEndCoins::land() {
    m_sinceLanding = 0;
    bs::Engine& e = bs::engine();
    if (state::soundOn(e.prefs())) e.playSound("coin", gameObject());
}

void LevelEndCoins::showCount(int value) {
    if (value == m_shown) return;
    m_shown = value;
    counterLabel->require<bs::Label>().setText(state::coinText(value));
}

// Screen position and size into the rect of an object whose parent covers
// the screen from its top-left corner.
void LevelEndCoins::place(bs::GameObject& o, bs::Vec2 screen, bool byCentre, const bs::Vec2* sizeOnScreen) {
    bs::Ui& ui = bs::engine().ui();
    const bs::Rect parent = ui.rectOf(*o.parent());
    const float scale = std::max(ui.scaleOf(o), 1e-4f);
    auto& r = o.require<bs::UiRect>();
    r.anchorMin = r.anchorMax = {0, 0};
    r.pivot = byCentre ? bs::Vec2{0.5f, 0.5f} : bs::Vec2{0, 0};
    r.position = {(screen.x - parent.x) / scale, (screen.y - parent.y) / scale};
    if (sizeOnScreen) r.size = {sizeOnScreen->x / scale, sizeOnScreen->y / scale};
}

void LevelEndCoins::standOverCoinPanel() {
    const bs::Rect r = bs::engine().ui().rectOf(*coinPanel);
    const bs::Vec2 size{r.w, r.h};
    place(*counter, {r.x, r.y}, false, &size);
}

void LevelEndCoins::holdButtons(bool held) {
    for (bs::ObjectRef* b : {&nextButton, &firstButton})
        if (*b) (*b)->require<bs::Button>().interactable = !held;
}
