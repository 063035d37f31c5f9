#include "shop/ShopTable.h"

#include <string>

#include "base/Errors.h"
#include "core/Engine.h"
#include "state/Coins.h"
#include "state/PrefKeys.h"
#include "state/Prefs.h"
#include "state/Tags.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace shop {
namespace {

std::string ownershipKey(const Table& t, int n) { return std::string(t.ownershipPrefix) + std::to_string(n); }

int buyItem(const bs::GameObject& button, const Table& t) {
    return itemNumber(button.name(), kBuyPrefix, int(t.items.size()));
}

// The shops read the balance from the coin label first: a scene without one,
// or with one that does not hold a coin count, sells nothing.
bool coinLabelReadable() {
    bs::GameObject* o = bs::engine().findWithTag(tags::Jetons());
    const bs::Label* label = o ? o->get<bs::Label>() : nullptr;
    if (!label) return false;
    if (!state::isCoinText(label->text))
        throw bs::StopOperation("the coin label holds '" + label->text + "', not a coin count");
    return true;
}

}  // namespace

int itemNumber(std::string_view name, std::string_view prefix, int count) {
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return -1;
    const std::string_view digits = name.substr(prefix.size());
    if (digits.size() > 1 && digits[0] == '0') return -1;
    int n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
        if (n >= count) return -1;
    }
    return n;
}

int chosenItem(const Table& t) {
    if (t.writes.empty()) return -1;
    const int32_t v = bs::engine().prefs().getInt(t.writes.front().key);
    const int64_t n = int64_t(v) - t.writes.front().base;
    return n >= 0 && n < t.selectable ? int(n) : -1;
}

void startCheck(bs::GameObject& button, const Table& t) {
    const int n = buyItem(button, t);
    if (n < 0) return;
    bs::PrefStore& store = bs::engine().prefs();
    switch (t.items[size_t(n)].start) {
        case Start::OwnedFromStart:
            state::markOwned(store, ownershipKey(t, n));
            button.setActive(false);
            break;
        case Start::AlwaysHidden:
            button.setActive(false);
            break;
        case Start::HiddenWhenOwned:
            if (state::isOwned(store, ownershipKey(t, n))) button.setActive(false);
            break;
        case Start::Locked:
            button.require<bs::Button>().interactable = false;
            break;
    }
}

void buy(bs::GameObject& button, const Table& t) {
    if (!coinLabelReadable()) return;
    const int n = buyItem(button, t);
    if (n < 0 || t.items[size_t(n)].start != Start::HiddenWhenOwned) return;
    bs::PrefStore& store = bs::engine().prefs();
    const std::string key = ownershipKey(t, n);
    // Owned already (a call that did not come through the hidden button):
    // never charge twice.
    if (!state::isOwned(store, key)) {
        if (!state::spendCoins(store, t.items[size_t(n)].price)) return;
        state::showCoins(store.getInt(state::keys::Jetons));
        state::markOwned(store, key);
    }
    startCheck(button, t);
}

void select(bs::GameObject& button, const Table& t) {
    const int n = itemNumber(button.name(), kSelectPrefix, t.selectable);
    if (n < 0) return;
    bs::PrefStore& store = bs::engine().prefs();
    for (const SelectKey& k : t.writes) store.setInt(k.key, k.base + n);
}

}  // namespace shop
