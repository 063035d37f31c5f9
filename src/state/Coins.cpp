#include "state/Coins.h"

#include <algorithm>
#include <string>

#include "core/Engine.h"
#include "state/Prefs.h"
#include "state/Tags.h"
#include "ui/Label.h"

namespace state {
namespace {
constexpr int32_t kMaxShownCoins = 99999;  // what the panel holds on one line
}

std::string coinText(int32_t balance) { return std::to_string(std::clamp<int32_t>(balance, 0, kMaxShownCoins)); }

int32_t creditCoins(int32_t delta) {
    const int32_t balance = addCoins(bs::engine().prefs(), delta);
    showCoins(balance);
    return balance;
}

void showCoins(int32_t balance) {
    const std::string text = coinText(balance);
    bs::engine().forEachWithTag(tags::Jetons(), [&](bs::GameObject& o) {
        if (auto* l = o.get<bs::Label>()) l->setText(text);
    });
}

}  // namespace state
