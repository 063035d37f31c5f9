#pragma once
#include "base/Math.h"
#include "core/Behaviour.h"

// A fire pickup: the character passing through it counts one pickup towards
// fire mode and earns 5 coins; the pickup then stays, half transparent and
// spent, until the scene reloads.
class FirePickup : public bs::Behaviour {
public:
    BS_TYPE()
    static constexpr int kCoins = 5;
    static constexpr bs::Color kSpent{1, 1, 1, 0.5f};
    // The pickup that completes the count whooshes instead.
    static constexpr const char* kFireModeClip = "fire";

    void onStart() override;
    void onTriggerEnter(bs::GameObject& other) override;

private:
    void sparkle();
};
