#pragma once
#include "base/Math.h"
#include "core/Behaviour.h"

namespace bs {
class Label;
}

// The gift-box panel: shakes the box, swells it away, counts the reward up,
// shows the congratulation and credits the coins. It can't be closed (its
// close button is hidden), or given a second reward, while the animation runs.
class GiftBox : public bs::Behaviour {
public:
    BS_TYPE()
    bs::ObjectRef animatedGiftBox;
    bs::ObjectRef congratsText;
    bs::ObjectRef sunburst;
    bs::ObjectRef reward;
    bs::Ref<bs::Label> rewardText;
    bool isRewarding = false;
    // Hidden while the animation runs: a CLOSE that does nothing for four
    // seconds reads as a broken button.
    bs::ObjectRef closeButton;

    void Reward(int rewardValue);
    void Close();
    bs::Routine playRewardAnimation(int rewardValue);

private:
    void showClose(bool shown);
};
