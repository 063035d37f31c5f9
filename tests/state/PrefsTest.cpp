#include <unistd.h>

#include <filesystem>
#include <limits>
#include <tuple>

#include <gtest/gtest.h>

#include "state/Coins.h"
#include "state/PrefKeys.h"
#include "state/Prefs.h"
#include "store/PrefStore.h"
#include "support/TempDir.h"

namespace {
namespace keys = state::keys;
namespace defaults = state::defaults;

class PrefsTest : public ::testing::Test {
protected:
    std::unique_ptr<bs::PrefStore> open() {
        std::string warning;
        auto s = bs::PrefStore::open(m_dir.path / "prefs.db", &warning);
        EXPECT_EQ(warning, "");
        return s;
    }
    testing_support::TempDir m_dir;
};

TEST_F(PrefsTest, DefaultIsWrittenOnlyWhenTheKeyReadsZeroAndStandsInForANumberThatIsNoItem) {
    struct Row {
        std::string_view key;
        int32_t fallback;
        int32_t reads;   // what the game uses
        int32_t stored;  // what the file keeps
    };
    // A fresh install gets every default; a stored item stays; a number that
    // is no item of its shop (an edited store) shows the default item and is
    // left as it was.
    const Row rows[] = {
        {keys::P, defaults::P, 107, 107},
        {keys::PC, defaults::PC, defaults::PC, -3},
        {keys::Pl, defaults::Pl, 500, 500},
        {keys::Plup, defaults::Plup, defaults::Plup, 520},
        {keys::Ob1, defaults::Ob1, 519, 519},
        {keys::Obf, defaults::Obf, 600, 600},
        {keys::currentscene0, defaults::currentscene0, 1, 1},
    };
    {
        auto s = open();
        s->setInt(keys::P, 107);
        s->setInt(keys::PC, -3);
        s->setInt(keys::Plup, 520);
        s->setInt(keys::Ob1, 519);
        s->setString(keys::Obf, "602");  // text reads as 0 for an int
        for (const Row& r : rows) EXPECT_EQ(state::readWithDefault(*s, r.key, r.fallback), r.reads) << r.key;
        EXPECT_EQ(state::readWithDefault(*s, keys::Pl, 999), 500);  // the default is kept, not rewritten
    }
    auto s = open();
    for (const Row& r : rows) EXPECT_EQ(s->getInt(r.key), r.stored) << r.key;
    EXPECT_EQ(s->getString(keys::Obf), "");
    for (const auto& [key, first, last] : {std::tuple{keys::P, 100, 135}, std::tuple{keys::PC, 200, 235},
                                           std::tuple{keys::Pl, 500, 519}, std::tuple{keys::Obf, 600, 621}}) {
        EXPECT_TRUE(state::isSelection(key, first) && state::isSelection(key, last)) << key;
        EXPECT_FALSE(state::isSelection(key, first - 1) || state::isSelection(key, last + 1)) << key;
    }
}

// Every coin label writes the balance short enough for its place, never
// more than is held.
TEST_F(PrefsTest, CoinPanelsShowBalancesShortAndNeverRoundedUp) {
    const std::pair<int32_t, const char*> rows[] = {
        {0, "0"},
        {176, "176"},
        {9999, "9999"},
        {10000, "10K"},
        {12345, "12.3K"},
        {99999, "99.9K"},
        {100500, "100K"},
        {123456, "123K"},
        {1000000, "1M"},
        {1204000, "1.2M"},
        {1234567, "1.23M"},
        {123456789, "123M"},
        {999999999, "999M"},
        {std::numeric_limits<int32_t>::max(), "2.14B"},
        {-1, "0"},
        {std::numeric_limits<int32_t>::min(), "0"},
    };
    for (const auto& [balance, text] : rows) {
        EXPECT_EQ(state::coinText(balance), text) << balance;
        EXPECT_TRUE(state::isCoinText(text)) << text << ": the shops must read back what the labels show";
    }
    for (const char* other : {"", "lots", "K", "12.K", ".5K", "1.2.3K", "12k", "-5", "1 000"})
        EXPECT_FALSE(state::isCoinText(other)) << other;
}

TEST_F(PrefsTest, SpendingNeedsTheWholePriceAndCoinsDoNotOverflow) {
    {
        auto s = open();
        EXPECT_FALSE(state::spendCoins(*s, 200));
        EXPECT_TRUE(s->all().empty());  // a refused buy writes nothing
        EXPECT_EQ(state::addCoins(*s, 150), 150);
        EXPECT_EQ(state::addCoins(*s, 50), 200);
        EXPECT_FALSE(state::spendCoins(*s, 201));
        EXPECT_EQ(s->getInt(keys::Jetons), 200);
        EXPECT_TRUE(state::spendCoins(*s, 200));  // exactly the price is enough
        EXPECT_EQ(s->getInt(keys::Jetons), 0);

        s->setInt(keys::Jetons, std::numeric_limits<int32_t>::max() - 5);
        EXPECT_EQ(state::addCoins(*s, 100), std::numeric_limits<int32_t>::max());
    }
    EXPECT_EQ(open()->getInt(keys::Jetons), std::numeric_limits<int32_t>::max());
}

TEST_F(PrefsTest, OwnedMeansExactlyOne) {
    EXPECT_EQ(keys::AP(0), "AP0");
    EXPECT_EQ(keys::APP(19), "APP19");
    EXPECT_EQ(keys::AF(20), "AF20");
    {
        auto s = open();
        state::markOwned(*s, keys::AP(3));
        s->setInt(keys::AP(4), 2);
        EXPECT_TRUE(state::isOwned(*s, keys::AP(3)));
        EXPECT_FALSE(state::isOwned(*s, keys::AP(4)));
        EXPECT_FALSE(state::isOwned(*s, keys::APP(3)));
    }
    auto s = open();
    EXPECT_TRUE(state::isOwned(*s, "AP3"));
    EXPECT_FALSE(state::isOwned(*s, "AP4"));
}

TEST_F(PrefsTest, SoundAndVibrationAreOnUntilSwitchedOff) {
    auto s = open();
    EXPECT_TRUE(state::soundOn(*s));  // a fresh install plays both
    EXPECT_TRUE(state::vibrationOn(*s));
    s->setInt(keys::sononoff, 1);
    EXPECT_FALSE(state::soundOn(*s));
    EXPECT_TRUE(state::vibrationOn(*s)) << "the two settings are apart";
    s->setInt(keys::vibreuronoff, 7);  // anything but 0 is off
    EXPECT_FALSE(state::vibrationOn(*s));
    s->setInt(keys::sononoff, 0);
    EXPECT_TRUE(state::soundOn(*s));
}

}  // namespace
