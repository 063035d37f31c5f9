#pragma once
#include "core/Behaviour.h"

// The finish line. The character completes the level: the next-level panel,
// 100 coins, the level-completed message, and the rate-prompt and gift-box
// counters. Each clone block that reaches it breaks for a coin.
class FinishLine : public bs::Behaviour {
public:
    BS_TYPE()
    bs::ObjectRef PersonnageClone;
    bs::ObjectRef ParticleSytemedieclone;

    static constexpr int kLevelCoins = 100;
    static constexpr const char* kCompletedMessage = "Level Comlpleted you have got + 100 coins ";
    static constexpr int kRated = 10;  // "Rate" once the player has rated: no more prompts
    static constexpr int kRateEvery = 5;
    static constexpr int kRewardedStuck = 5;  // a "Rewarded" that no longer counts
    static constexpr int kGiftEvery = 3;

    void onTriggerEnter(bs::GameObject& other) override;

private:
    void completeLevel();
};
