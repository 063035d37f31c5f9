#include "state/LevelProgress.h"

#include <gtest/gtest.h>

#include "state/PrefKeys.h"
#include "store/PrefStore.h"

namespace keys = state::keys;

namespace {
bool has(const bs::PrefStore& s, const std::string& key) {
    for (const auto& [k, v] : s.all())
        if (k == key) return true;
    return false;
}
}  // namespace

TEST(LevelProgress, StarsCountTheContinuesUsedAndOnlyABetterFinishIsStored) {
    auto s = bs::PrefStore::inMemory();
    struct Step {
        int continuesLeft, stored;
    };
    // Left of the two an attempt starts with; out-of-range values (a hand-edited
    // file) count as the nearest.
    const Step steps[] = {{0, 1}, {1, 2}, {0, 2}, {2, 3}, {1, 3}, {-5, 3}, {9, 3}};
    for (const Step& st : steps) {
        state::recordFinish(*s, 4, st.continuesLeft);
        EXPECT_EQ(s->getInt(keys::Stars(4)), st.stored) << "after a finish with " << st.continuesLeft << " left";
    }
    EXPECT_EQ(state::starsForFinish(-5), 1);
    EXPECT_EQ(state::starsForFinish(9), 3);
    EXPECT_FALSE(has(*s, keys::Stars(3)));
    s->setInt(keys::Stars(3), 77);
    EXPECT_EQ(state::levelStars(*s, 3), 3);
    s->setInt(keys::Stars(3), -2);
    EXPECT_EQ(state::levelStars(*s, 3), 0);
}

TEST(LevelProgress, ReachedUpToTheLevelToResumeAndAfterEveryFinishedLevel) {
    auto s = bs::PrefStore::inMemory();
    EXPECT_TRUE(state::levelReached(*s, 1)) << "a fresh store opens level 1";
    EXPECT_FALSE(state::levelReached(*s, 2));
    s->setInt(keys::currentscene0, 3);
    for (int level : {1, 2, 3}) EXPECT_TRUE(state::levelReached(*s, level)) << level;
    EXPECT_FALSE(state::levelReached(*s, 4));
    // Levels 1 to 3 finished, then level 1 replayed: the level to resume drops
    // to 2, the stars keep levels 3 and 4 open.
    for (int level : {1, 2, 3}) s->setInt(keys::Stars(level), 1);
    s->setInt(keys::currentscene0, 2);
    EXPECT_TRUE(state::levelReached(*s, 3));
    EXPECT_TRUE(state::levelReached(*s, 4));
    EXPECT_FALSE(state::levelReached(*s, 5));
}

TEST(LevelProgress, TheMapRequestIsTakenOnce) {
    auto s = bs::PrefStore::inMemory();
    EXPECT_FALSE(state::takeLevelMapRequest(*s));
    EXPECT_FALSE(has(*s, std::string(keys::OpenLevelMap))) << "nothing written when nothing was asked";
    state::requestLevelMap(*s);
    EXPECT_TRUE(state::takeLevelMapRequest(*s));
    EXPECT_FALSE(state::takeLevelMapRequest(*s));
}
