#pragma once
#include "base/Math.h"
#include "core/Behaviour.h"
#include "core/Ref.h"

// The level end's coins, on the next-level panel: the level's coins fly from
// the panel's message into a coin counter drawn over the dimming (standing
// exactly over the HUD's own), which counts up as they land. The panel's
// buttons take no click until the count is done; a tap on the panel (pressed
// and released after the flight began) lands every coin at once.
class LevelEndCoins : public bs::Behaviour {
public:
    BS_TYPE()
    bs::ObjectRef counter;  // the copy of the coin counter
    bs::ObjectRef counterIcon;
    bs::ObjectRef counterLabel;
    bs::ObjectRef coinPanel;  // the HUD's own coin counter, which the copy covers
    bs::ObjectRef coinLabel;
    bs::ObjectRef from;        // where the coins set off
    bs::ObjectRef flight;      // its children are the flying coins
    bs::ObjectRef nextButton;  // held until the count is done
    bs::ObjectRef firstButton;

    static constexpr float kLaunchGap = 0.09f;  // seconds between two coins setting off
    static constexpr float kFlightTime = 0.55f;
    static constexpr float kPop = 0.3f;       // the icon grows by this share as a coin lands
    static constexpr float kPopTime = 0.15f;  // ... and is back in this many seconds

    // The finish line, once the level's coins are credited.
    void flyIn(int before, int after);
    bool counting() const { return m_counting; }

    void onFrame() override;
    void onShown(bool shown) override;

private:
    static void place(bs::GameObject& o, bs::Vec2 screen, bool byCentre, const bs::Vec2* sizeOnScreen);
    void standOverCoinPanel();
    void moveCoins();
    void showCount(int value);
    void land();
    void holdButtons(bool held);
    float landedShare() const;
    size_t coinCount() const;

    void pop();
    float m_age = 0;
    float m_sinceLanding = kPopTime;
    int m_before = 0, m_after = 0, m_shown = -1;
    size_t m_landed = 0;
    bool m_counting = false;
    bool m_pressedSince = false;
};
