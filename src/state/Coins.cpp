#include "state/Coins.h"

#include <string>

#include "core/Engine.h"
#include "state/Prefs.h"
#include "state/Tags.h"
#include "ui/Label.h"

namespace state {

int32_t creditCoins(int32_t delta) {
    const int32_t balance = addCoins(bs::engine().prefs(), delta);
    showCoins(balance);
    return balance;
}

void showCoins(int32_t balance) {
    const std::string text = std::to_string(balance);
    bs::engine().forEachWithTag(tags::Jetons(), [&](bs::GameObject& o) {
        if (auto* l = o.get<bs::Label>()) l->setText(text);
    });
}

}  // namespace state
