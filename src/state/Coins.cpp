#include "state/Coins.h"

#include <algorithm>
#include <string>

#include "core/Engine.h"
#include "state/Prefs.h"
#include "state/Tags.h"
#include "ui/Label.h"

namespace state {
namespace {
constexpr int64_t kExactBelow = 10000;

// Three significant digits of value / unit, cut (never rounded up: a player
// is never shown more than is held), without trailing zeros: 12.3K, 123K, 1.2M.
std::string compact(int64_t value, int64_t unit, char suffix) {
    const int64_t whole = value / unit;
    const int decimals = whole >= 100 ? 0 : whole >= 10 ? 1 : 2;
    const int64_t scale = decimals == 2 ? 100 : decimals == 1 ? 10 : 1;
    std::string out = std::to_string(whole);
    if (const int64_t frac = value % unit * scale / unit; frac > 0) {
        std::string digits = std::to_string(frac);
        digits.insert(0, size_t(decimals) - digits.size(), '0');
        while (digits.back() == '0') digits.pop_back();
        out += "." + digits;
    }
    return out + suffix;
}
}  // namespace

std::string coinText(int32_t balance) {
    const int64_t v = std::max<int64_t>(balance, 0);
    if (v < kExactBelow) return std::to_string(v);
    if (v < 1000000) return compact(v, 1000, 'K');
    if (v < 1000000000) return compact(v, 1000000, 'M');
    return compact(v, 1000000000, 'B');
}

bool isCoinText(std::string_view text) {
    if (!text.empty() && (text.back() == 'K' || text.back() == 'M' || text.back() == 'B')) {
        text.remove_suffix(1);
        if (const size_t dot = text.find('.'); dot != std::string_view::npos) {
            const std::string_view frac = text.substr(dot + 1);
            if (frac.empty() || frac.find_first_not_of("0123456789") != std::string_view::npos) return false;
            text = text.substr(0, dot);
        }
    }
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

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
