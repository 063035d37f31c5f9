#include "flow/GiftBox.h"

#include <string>

#include "core/Describe.h"
#include "core/Engine.h"
#include "render/Animator.h"
#include "state/Coins.h"
#include "state/Prefs.h"
#include "ui/Label.h"

const bs::TypeInfo& GiftBox::typeInfo() {
    using T = GiftBox;
    static const bs::TypeInfo t = bs::describe<T>("rewarded")
                                      .field<&T::animatedGiftBox>("animatedGiftBox")
                                      .field<&T::congratsText>("congratsText")
                                      .field<&T::sunburst>("sunburst")
                                      .field<&T::reward>("reward")
                                      .field<&T::rewardText>("rewardText")
                                      .field<&T::isRewarding>("isRewarding")
                                      .field<&T::closeButton>("closeButton")
                                      .action<&T::Close>("Close");
    return t;
}

void GiftBox::Reward(int rewardValue) {
    if (isRewarding) return;
    state::oweCoins(bs::engine().prefs(), rewardValue);  // owed in the level end's commit
    startRoutine(playRewardAnimation(rewardValue));
}

void GiftBox::Close() {
    if (!isRewarding) gameObject().setActive(false);
}

bs::Routine GiftBox::playRewardAnimation(int rewardValue) {
    bs::Engine& e = bs::engine();
    isRewarding = true;
    showClose(false);
    congratsText->setActive(false);
    reward->setActive(false);
    sunburst->setActive(false);
    animatedGiftBox->setActive(true);
    double start = e.time().time;

    while (e.time().time - start < 2.0) {
        animatedGiftBox->setLocalRotation(e.random().range(-10.f, 10.f));
        const float sx = e.random().range(0.9f, 1.3f), sy = e.random().range(0.9f, 1.3f),
                    sz = e.random().range(0.9f, 1.3f);
        animatedGiftBox->setLocalScale({sx, sy, sz});
        co_await bs::waitSeconds(0.07f);
    }

    // The fraction runs over 0.2 s but the swell stops at 0.15 s, three
    // quarters of the way, before the box vanishes.
    start = e.time().time;
    const bs::Vec3 startScale = animatedGiftBox->localScale();
    while (e.time().time - start < 0.15) {
        const float f = float((e.time().time - start) / 0.2);
        animatedGiftBox->setLocalScale({startScale.x + (20 - startScale.x) * f, startScale.y + (20 - startScale.y) * f,
                                        startScale.z + (20 - startScale.z) * f});
        co_await bs::nextFrame();
    }

    animatedGiftBox->setActive(false);
    reward->setActive(true);
    for (int i = 1; i <= rewardValue; ++i) {
        rewardText->setText(std::to_string(i));
        co_await bs::waitSeconds(0.03f);
    }
    co_await bs::waitSeconds(0.2f);
    congratsText->setActive(true);
    sunburst->setActive(true);
    reward->require<bs::Animator>().setTrigger("Reward");
    if (state::soundOn(e.prefs())) e.playSound("reward", gameObject());
    state::showCoins(state::payOwedCoins(e.prefs()));
    co_await bs::waitSeconds(0.5f);
    isRewarding = false;
    showClose(true);
}

void GiftBox::showClose(bool shown) {
    if (closeButton) closeButton->setActive(shown);
}
