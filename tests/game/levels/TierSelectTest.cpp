/*
 * Checks the missions' tier select: how many buttons are open, which page the scroller starts on,
 * and what choosing a level saves. The saved difficulty picks one of three unlock counts, and the
 * controller compares that count with its buttons again on later frames, so tests can change the
 * store and run one frame to see the effect. LevelIndex saves the chosen level, may grant a
 * weapon, and swaps the level panel for the weapon panel. openCount() is the shared check that
 * open buttons and lock images agree.
 */
#include "game/levels/LevelController.h"
#include "game/progress/PrefKeys.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "host/ui/PagedScroller.h"
#include "tests/game/levels/LevelScenes.h"

#include <array>

namespace {

using levelstest::SceneOptions;

// Reads and writes the same store as the controller, so a test can set up progress before open()
// or change it afterwards.
class TierSelect : public levelstest::LevelsTest {
protected:
    LevelController& panel() { return *at("Controller")->getComponent<LevelController>(); }
    /// How many leading buttons are open, after checking that the rest are locked.
    int openCount(int buttons = 10) {
        int open = 0;
        for (int i = 1; i <= buttons; ++i) {
            const std::string b = "LevelPanel/B" + std::to_string(i);
            const bool isOpen = interactable(b);
            if (isOpen) {
                // Open buttons must form an unbroken run from the first. If B1 and B3 were open
                // and B2 locked, the count at i = 3 would be 1 instead of 2.
                EXPECT_EQ(open, i - 1) << b << " is open after a locked one";
                EXPECT_TRUE(shown(b)) << b;
                ++open;
            }
            // A lock image is shown exactly when its button is locked.
            EXPECT_EQ(shown("LevelPanel/K" + std::to_string(i)), !isOpen) << i;
        }
        return open;
    }
    int startingPage() {
        return at("LevelPanel/Scroller")->getComponent<host::PagedScroller>()->startingPage;
    }
    int saved(PrefKeys::IntKey key) { return PrefKeys::get(*prefs, key); }
    void save(PrefKeys::IntKey key, int value) { PrefKeys::set(*prefs, key, value); }
};

// With an empty store the first run saves a count of 1 for each tier and marks itself done through
// DontRepeate.
TEST_F(TierSelect, FirstRunOpensLevelOneOfEasyFromTheFirstFrame) {
    open("missions");
    EXPECT_EQ(saved(PrefKeys::DontRepeate), 1);
    EXPECT_EQ(saved(PrefKeys::EasyLevelUnlock), 1);
    EXPECT_EQ(saved(PrefKeys::MediamLevelUnlock), 1);
    EXPECT_EQ(saved(PrefKeys::HardLevelUnlock), 1);
    EXPECT_EQ(openCount(), 1);
    // Both settings of the page used the count read before the first-run values existed.
    EXPECT_EQ(startingPage(), -1);
}

// The page is the smaller of the tier's count and MaxLevel, less one: count 7 with MaxLevel 5
// gives page 4. MaxLevel does not limit the buttons, so all 7 are open in that case. A count of 12
// opens the 10 buttons there are.
TEST_F(TierSelect, EachTierOpensItsCountAndTheStartingPageIsHeldToMaxLevel) {
    struct Case {
        int difficulty;
        std::array<int, 3> counts; ///< easy, medium, hard
        int maxLevel;
        int open;
        int page;
    };
    const std::array cases{
        Case{2, {1, 1, 4}, 10, 4, 3},
        Case{0, {7, 1, 1}, 5, 7, 4},
        Case{1, {9, 3, 9}, 10, 3, 2},
        Case{0, {12, 1, 1}, 10, 10, 9},
    };
    for (const Case& c : cases) {
        // Marks the first run as done, so that it does not replace the counts saved below with 1.
        save(PrefKeys::DontRepeate, 1);
        save(PrefKeys::Difficulty, c.difficulty);
        save(PrefKeys::EasyLevelUnlock, c.counts[0]);
        save(PrefKeys::MediamLevelUnlock, c.counts[1]);
        save(PrefKeys::HardLevelUnlock, c.counts[2]);
        SceneOptions options;
        options.maxLevel = c.maxLevel;
        open("missions", options);
        EXPECT_EQ(openCount(), c.open) << c.difficulty;
        EXPECT_EQ(startingPage(), c.page) << c.difficulty;
    }
}

TEST_F(TierSelect, ChangesOfTheTierOrItsCountShowOnTheNextFrame) {
    open("missions");
    save(PrefKeys::Difficulty, 1);
    save(PrefKeys::MediamLevelUnlock, 3);
    engine.frame(0.02f);
    EXPECT_EQ(openCount(), 3);
    save(PrefKeys::Difficulty, 7); // no such tier: the buttons stay as they were
    // Raising the medium count to 5 as well shows that an unknown tier does not fall back to the
    // previous one; the open count stays at 3.
    save(PrefKeys::MediamLevelUnlock, 5);
    engine.frame(0.02f);
    EXPECT_EQ(openCount(), 3);
}

// Level n grants and selects weapon n - 1, so level 3 gives weapon 2 and level 8 gives weapon 7.
// The later calls run with the level panel already hidden.
TEST_F(TierSelect, LevelsThreeToEightGrantTheirWeapons) {
    open("missions");
    for (int level = 3; level <= 8; ++level) {
        panel().LevelIndex(level);
        EXPECT_EQ(saved(PrefKeys::LevelNumber), level);
        EXPECT_EQ(prefs->getInt(PrefKeys::weaponKey(level - 1), 0), 1) << level;
        EXPECT_EQ(saved(PrefKeys::SlectedWeaponIndex), level - 1) << level;
    }
    EXPECT_TRUE(shown("WeaponPanel"));
    EXPECT_FALSE(shown("LevelPanel"));
}

// Resetting the selection between two calls separates the rules: level 3 selects weapon 2 again,
// while level 6 leaves the player's choice of 1 because weapon 5 is already owned.
TEST_F(TierSelect, LevelThreeAlwaysSelectsItsWeaponAndLevelSixOnlyOnTheFirstGrant) {
    open("missions");
    panel().LevelIndex(3);
    save(PrefKeys::SlectedWeaponIndex, 0);
    panel().LevelIndex(3);
    EXPECT_EQ(saved(PrefKeys::SlectedWeaponIndex), 2);

    panel().LevelIndex(6);
    EXPECT_EQ(saved(PrefKeys::SlectedWeaponIndex), 5);
    save(PrefKeys::SlectedWeaponIndex, 1);
    panel().LevelIndex(6);
    EXPECT_EQ(saved(PrefKeys::SlectedWeaponIndex), 1);
    EXPECT_EQ(prefs->getInt(PrefKeys::weaponKey(5), 0), 1);
}

TEST_F(TierSelect, OtherLevelsOnlySaveTheNumberAndSwitchPanels) {
    open("missions");
    // A selection none of these levels would set, so any write to it shows up.
    save(PrefKeys::SlectedWeaponIndex, 4);
    // Levels 1 and 2 lie below the granting range and 9 just above it.
    for (int level : {1, 2, 9}) {
        panel().LevelIndex(level);
        EXPECT_EQ(saved(PrefKeys::LevelNumber), level);
    }
    for (int w = 0; w < 10; ++w)
        EXPECT_EQ(prefs->getInt(PrefKeys::weaponKey(w), 0), 0) << w;
    EXPECT_EQ(saved(PrefKeys::SlectedWeaponIndex), 4);
    EXPECT_TRUE(shown("WeaponPanel"));
    EXPECT_FALSE(shown("LevelPanel"));
}

TEST_F(TierSelect, BackReturnsToTheDifficultyPanel) {
    open("missions");
    panel().BackButton();
    EXPECT_FALSE(shown("LevelPanel"));
    EXPECT_TRUE(shown("DifficultyPanel"));
}

// Buttons 4 to 10 have no lock image here, yet they must still be locked by the count of 2. The
// checks use single paths because openCount() would look for images that do not exist.
TEST_F(TierSelect, FewerLockImagesThanButtonsIsReportedAndTheButtonsStillFollowTheCount) {
    save(PrefKeys::DontRepeate, 1);
    save(PrefKeys::EasyLevelUnlock, 2);
    SceneOptions options;
    options.lockImages = 3;
    host::LogCapture capture;
    open("missions", options);
    EXPECT_TRUE(capture.contains("LevelController on 'Controller': 'LockImages' holds 3 images for 10 level "
                                 "buttons; the rest have no lock image"));
    EXPECT_TRUE(interactable("LevelPanel/B2"));
    EXPECT_FALSE(interactable("LevelPanel/B3"));
    EXPECT_FALSE(interactable("LevelPanel/B10"));
    EXPECT_TRUE(shown("LevelPanel/K3"));
}

} // namespace
