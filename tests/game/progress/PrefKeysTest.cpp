/*
 * Checks the rules that PrefKeys lays over the preference store: which flag opens which level, how
 * counters add up, and how keys are spelled. The tests that need storage open their own in-memory
 * store, so no value passes from one to the next.
 */
#include "game/progress/PrefKeys.h"

#include <gtest/gtest.h>
#include <limits>
#include <set>

namespace {

TEST(PrefKeys, UnlockFlagsGateLevelsOneToFourteenInOrder) {
    // Level indexes count from 0 while the flag names count from one, so index 1 is opened by
    // "levelTwo" and index 14 by "levelFifteen". Index 0 and indexes outside the range have no
    // flag.
    const std::pair<int, std::string_view> cases[] = {
        {-1, ""}, {0, ""}, {1, "levelTwo"}, {2, "levelThree"}, {13, "levelFourteen"}, {14, "levelFifteen"},
        {15, ""},
    };
    for (const auto& [level, flag] : cases)
        EXPECT_EQ(PrefKeys::unlockFlagOfLevel(level).name, flag) << level;
    // A name used twice would make one stored flag open two levels; the set would then be smaller
    // than the list.
    std::set<std::string_view> distinct;
    for (auto key : PrefKeys::levelUnlockFlags)
        distinct.insert(key.name);
    EXPECT_EQ(distinct.size(), PrefKeys::levelUnlockFlags.size());
}

TEST(PrefKeys, AnyNonZeroFlagUnlocksAndLevelOneIsAlwaysOpen) {
    auto prefs = host::PrefsStore::openInMemory();
    EXPECT_TRUE(PrefKeys::isLevelUnlocked(*prefs, 0));
    for (int level = 1; level < 15; ++level)
        EXPECT_FALSE(PrefKeys::isLevelUnlocked(*prefs, level)) << level;
    prefs->setInt("levelThree", 7);
    prefs->setInt("levelFifteen", -1);
    EXPECT_TRUE(PrefKeys::isLevelUnlocked(*prefs, 2));
    EXPECT_TRUE(PrefKeys::isLevelUnlocked(*prefs, 14));
    EXPECT_FALSE(PrefKeys::isLevelUnlocked(*prefs, 3));
    // Indexes outside 0 to 14 stay locked, although index 0, which has no flag either, is open.
    EXPECT_FALSE(PrefKeys::isLevelUnlocked(*prefs, 15));
    EXPECT_FALSE(PrefKeys::isLevelUnlocked(*prefs, -1));
}

TEST(PrefKeys, CountersAddToTheStoredValueAndSaturate) {
    auto prefs = host::PrefsStore::openInMemory();
    EXPECT_EQ(PrefKeys::add(*prefs, PrefKeys::PLAYER_CASH, 1000), 1000);
    // Counters may go below zero: 1000 - 1500 is stored as -500.
    EXPECT_EQ(PrefKeys::add(*prefs, PrefKeys::PLAYER_CASH, -1500), -500);
    EXPECT_EQ(prefs->getInt("PLAYER_CASH"), -500);
    // Only 10 below the 32-bit maximum, so adding 1000 has to stop at the maximum instead of
    // wrapping to a negative value.
    prefs->setInt("PLAYER_CASH", std::numeric_limits<std::int32_t>::max() - 10);
    EXPECT_EQ(PrefKeys::add(*prefs, PrefKeys::PLAYER_CASH, 1000), std::numeric_limits<std::int32_t>::max());
    EXPECT_FLOAT_EQ(PrefKeys::add(*prefs, PrefKeys::TotalScore, 2.5f), 2.5f);
    EXPECT_FLOAT_EQ(prefs->getFloat("TotalScore"), 2.5f);
}

TEST(PrefKeys, CaseDistinctKeysAreSeparateEntries) {
    auto prefs = host::PrefsStore::openInMemory();
    PrefKeys::set(*prefs, PrefKeys::levelNumber, 4);
    PrefKeys::set(*prefs, PrefKeys::LevelNumber, 9);
    EXPECT_EQ(PrefKeys::get(*prefs, PrefKeys::levelNumber), 4);
    EXPECT_EQ(PrefKeys::get(*prefs, PrefKeys::LevelNumber), 9);
    EXPECT_EQ(PrefKeys::weaponKey(0), "Weapon_0");
    EXPECT_EQ(PrefKeys::weaponKey(12), "Weapon_12");
}

} // namespace
