#include "shop/ShopGrid.h"

#include <cmath>
#include <string>

#include "base/Errors.h"
#include "core/Describe.h"
#include "core/Engine.h"
#include "core/LoadContext.h"
#include "render/SoundSource.h"
#include "shop/ShopButton.h"
#include "shop/ShopTable.h"
#include "state/Coins.h"
#include "state/PrefKeys.h"
#include "state/Prefs.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/UiRect.h"

namespace {
void checkShop(const ShopGrid& g, bs::LoadContext& ctx);
}

const bs::TypeInfo& ShopGrid::typeInfo() {
    using T = ShopGrid;
    static const bs::TypeInfo t = bs::describe<T>("ShopGrid")
                                      .field<&T::shop>("shop")
                                      .field<&T::card>("card")
                                      .field<&T::coins>("coins")
                                      .field<&T::columns>("columns")
                                      .field<&T::gap>("gap")
                                      .action<&T::markChosen>("markChosen")
                                      .action<&T::afterBuy>("afterBuy")
                                      .validate<&checkShop>();
    return t;
}

namespace {

// The shops a panel can show, by the behaviour type their buttons carry.
struct ShopKind {
    const shop::Kind& kind;
    bs::Component& (*attach)(bs::GameObject&);
};
template <const shop::Kind& K>
bs::Component& attachButton(bs::GameObject& o) {
    return o.add<ShopButton<K>>();
}
const ShopKind kShops[] = {
    {shop::characters, &attachButton<shop::characters>},
    {shop::platforms, &attachButton<shop::platforms>},
    {shop::floors, &attachButton<shop::floors>},
};

const ShopKind* findKind(const std::string& type) {
    for (const ShopKind& k : kShops)
        if (type == k.kind.type) return &k;
    return nullptr;
}

// A panel naming no shop fails its file's load, not its first showing.
void checkShop(const ShopGrid& g, bs::LoadContext& ctx) {
    if (!findKind(g.shop)) ctx.fail("no shop '" + g.shop + "'");
}

bs::UiActionBinding binding(bs::Component& c, const char* action, int arg = 0) {
    bs::UiActionBinding b;
    b.target = c.gameObject().handle();
    b.component = c.index();
    b.typeName = c.type().name;
    b.action = c.type().action(action);
    b.arg = arg;
    return b;
}

bs::GameObject& part(bs::GameObject& o, std::string_view name) {
    bs::GameObject* c = o.findChild(name);
    if (!c) throw bs::MissingObject("the shop card has no '" + std::string(name) + "'");
    return *c;
}

void setShown(bs::GameObject& o, std::string_view child, bool shown) {
    if (bs::GameObject* c = o.findChild(child)) c->setActive(shown);
}

// The price as the coin counter writes numbers; an item of price 0 is free.
void showPrice(bs::GameObject& price, const shop::Item& item) {
    const bool free = item.price == 0;
    bs::GameObject& label = part(price, "label");
    label.require<bs::Label>().setText(free ? "FREE" : state::coinText(item.price));
    if (free) label.require<bs::UiRect>().position.x = 0;  // no coin icon beside it
    setShown(price, "icon", !free);
}

int32_t balance() { return bs::engine().prefs().getInt(state::keys::Jetons); }

constexpr int kShakeFrames = 24;
constexpr float kShakePixels = 14;
const bs::Color kRefused{1, 0.45f, 0.45f, 1};
const bs::Color kTooDear{0.6f, 0.6f, 0.6f, 1};

}  // namespace

void ShopGrid::onCreate() {
    build();
    refresh();
}

void ShopGrid::onShown(bool shown) {
    if (shown && created()) bs::engine().guard("onShown", this, [&] { refresh(); });
}

void ShopGrid::build() {
    const ShopKind* found = findKind(shop);
    if (!found) throw bs::StopOperation("ShopGrid: no shop '" + shop + "'");
    const ShopKind& kind = *found;
    const shop::Table& t = kind.kind.table;
    m_table = &t;
    bs::Engine& e = bs::engine();
    const int count = int(t.items.size());
    const int cols = columns > 0 ? columns : 1;
    const int rows = (count + cols - 1) / cols;
    ShopGrid& self = *this;
    for (int n = 0; n < count; ++n) {
        bs::GameObject& c = e.instantiate(*card);
        e.setParent(c, &gameObject());
        c.setName("item" + std::to_string(n));
        bs::UiRect& r = c.require<bs::UiRect>();
        const int col = n % cols, row = n / cols;
        r.anchorMin = {float(col) / float(cols), float(row) / float(rows)};
        r.anchorMax = {float(col + 1) / float(cols), float(row + 1) / float(rows)};
        r.pivot = {0.5f, 0.5f};
        r.position = {0, 0};
        r.size = {-gap, -gap};

        Card entry;
        bs::GameObject& sel = part(c, "P");
        if (n < t.selectable) {
            sel.setName(std::string(shop::kSelectPrefix) + std::to_string(n));
            part(sel, "picture").require<bs::Image>().sprite = std::to_string(t.picture + n);
            bs::Component& b = kind.attach(sel);
            sel.require<bs::Button>().onClick = {binding(b, "attribuevaleur"), binding(self, "markChosen")};
            entry.select = sel;
        } else {
            // A locked item that nothing can select: no select button, but
            // the card still shows what it sells.
            e.destroy(sel);
            bs::GameObject& preview = part(c, "preview");
            preview.require<bs::Image>().sprite = std::to_string(t.picture + n);
            preview.setActive(true);
        }

        bs::GameObject& buy = part(c, "AP");
        buy.setName(std::string(shop::kBuyPrefix) + std::to_string(n));
        bs::GameObject& price = part(buy, "price");
        const shop::Item& item = t.items[size_t(n)];
        const bool locked = item.start == shop::Start::Locked;
        price.setActive(!locked);
        setShown(buy, "lock", locked);
        if (!locked) showPrice(price, item);
        bs::Component& b = kind.attach(buy);
        buy.require<bs::Button>().onClick = {binding(b, kind.kind.buyAction), binding(self, "afterBuy", n)};
        // The start check now rather than next frame, so the panel never
        // shows a frame of buy buttons for items already owned.
        shop::startCheck(buy, t);
        entry.buy = buy;
        entry.price = price;
        m_cards.push_back(entry);
    }
}

// What the panel shows when it opens: the balance, the chosen item, the prices at rest.
void ShopGrid::refresh() {
    const int32_t coinsHeld = balance();
    if (bs::Label* l = coins.get()) l->setText(state::coinText(coinsHeld));
    restPrices(coinsHeld);
    markChosen();
}

// Prices at rest: in place, greyed while the balance is below them.
void ShopGrid::restPrices(int32_t coinsHeld) {
    for (size_t n = 0; n < m_cards.size(); ++n) restPrice(n, coinsHeld);
}

void ShopGrid::restPrice(size_t item, int32_t coinsHeld) {
    bs::GameObject* p = m_cards[item].price.get();
    if (!p) return;
    const bool affordable = coinsHeld >= m_table->items[item].price;
    p->require<bs::UiRect>().position.x = 0;
    p->require<bs::Image>().color = affordable ? bs::Color{1, 1, 1, 1} : kTooDear;
}

void ShopGrid::markChosen() {
    if (!m_table) return;
    const int chosen = shop::chosenItem(*m_table);
    for (size_t n = 0; n < m_cards.size(); ++n) {
        bs::GameObject* sel = m_cards[n].select.get();
        if (!sel) continue;
        setShown(*sel, "chosen", int(n) == chosen);
        setShown(*sel, "tick", int(n) == chosen);
    }
}

void ShopGrid::afterBuy(int item) {
    if (item < 0 || size_t(item) >= m_cards.size()) return;
    bs::GameObject* buy = m_cards[size_t(item)].buy.get();
    if (!buy) return;
    bs::Engine& e = bs::engine();
    if (!buy->shown()) {
        // Bought: the buy button hid itself.
        if (state::soundOn(e.prefs()))
            if (auto* s = gameObject().get<bs::SoundSource>()) s->play();
        restPrices(balance());  // the new balance may no longer reach some prices
        return;
    }
    startRoutine(shakePrice(item));
}

// A refused buy: the price turns red and shakes, then settles back.
bs::Routine ShopGrid::shakePrice(int item) {
    const bs::ObjectRef price = m_cards[size_t(item)].price;
    for (int f = 1; f <= kShakeFrames; ++f) {
        bs::GameObject* p = price.get();
        if (!p) co_return;
        const float fade = 1.0f - float(f) / float(kShakeFrames);
        p->require<bs::UiRect>().position.x = kShakePixels * fade * std::sin(float(f) * 1.9f);
        p->require<bs::Image>().color = kRefused;
        co_await bs::nextFrame();
    }
    restPrice(size_t(item), balance());
}
