/*
 * Checks the level-select screen against saved unlock flags, delayed refreshes, scrolling, the
 * cash text and the ways out of the screen. Tests write flags straight to the in-memory store,
 * open the scene, call the screen's methods and read the result from the objects. Flag k belongs
 * to level k + 2, so flags 0 to 13 cover levels 2 to 15. An unlock reaches the buttons in delayed
 * steps, so tests must run game time before they look at them.
 */
#include "game/levels/LevelLockManager.h"
#include "game/progress/LoadingManager.h"
#include "game/progress/PlayerPositionManager.h"
#include "game/progress/PrefKeys.h"
#include "host/core/Log.h"
#include "host/core/SceneManager.h"
#include "host/core/SceneObject.h"
#include "host/ui/PagedScroller.h"
#include "host/ui/Scrollbar.h"
#include "host/ui/Text.h"
#include "tests/game/levels/LevelScenes.h"

#include <array>

namespace {

using levelstest::SceneOptions;

// Works in level numbers for scene objects and in unlock indices for saved flags; index 3, for
// example, is level 5.
class LevelSelect : public levelstest::LevelsTest {
protected:
    // Looked up on each call, so after another load it gives the component of the current scene.
    // The scene must be open first.
    LevelLockManager& screen() { return *at("Select")->getComponent<LevelLockManager>(); }
    /// Levels two to fifteen that can be started.
    std::vector<int> openLevels() {
        std::vector<int> out;
        for (int level = 2; level <= 15; ++level)
            if (interactable("Grid/Level" + std::to_string(level))) out.push_back(level);
        return out;
    }
    // A lock counts as present while its object can be found, so this tests removal, not hiding.
    bool hasLock(int level) { return at("Grid/Level" + std::to_string(level) + "/Lock") != nullptr; }
    int startingPage(const std::string& path) {
        return at(path)->getComponent<host::PagedScroller>()->startingPage;
    }
    std::string coins() { return at("Coins")->getComponent<host::Text>()->text; }
    // Writes the store without telling the screen. A flag set before open() is seen at once; one
    // set later needs a refresh.
    void setFlag(int unlockIndex, int value) {
        PrefKeys::set(*prefs, PrefKeys::levelUnlockFlags[static_cast<std::size_t>(unlockIndex)], value);
    }
    int flag(int unlockIndex) {
        return PrefKeys::get(*prefs, PrefKeys::levelUnlockFlags[static_cast<std::size_t>(unlockIndex)]);
    }
};

TEST_F(LevelSelect, FirstRunOpensOnlyLevelOneOnPageZero) {
    open("levelSelect");
    EXPECT_TRUE(interactable("Grid/Level1"));
    EXPECT_EQ(openLevels(), std::vector<int>{});
    for (int level = 2; level <= 15; ++level)
        EXPECT_TRUE(hasLock(level)) << level;
    EXPECT_EQ(startingPage("Pages"), 0);
    EXPECT_EQ(startingPage("Bar"), 0);
    // open() has already run frame 1, and the cash text is written on frames divisible by ten.
    engine.runFrames(9); // frame 10
    EXPECT_EQ(coins(), "0");
}

TEST_F(LevelSelect, SavedFlagsOpenTheirLevelsAndAnyNonZeroValueCounts) {
    setFlag(0, 1);
    setFlag(2, 5);
    setFlag(13, -1);
    open("levelSelect");
    EXPECT_EQ(openLevels(), (std::vector<int>{2, 4, 15}));
    EXPECT_FALSE(hasLock(2));
    EXPECT_FALSE(hasLock(4));
    EXPECT_FALSE(hasLock(15));
    EXPECT_TRUE(hasLock(3));
}

// startLevel takes a zero-based index: 4 is level 5, saved as 5 under levelNumber and as 4 under
// level.
TEST_F(LevelSelect, StartingLevelFiveSavesItAndTheNextVisitStartsOnPageFive) {
    open("levelSelect");
    screen().startLevel(4);
    EXPECT_EQ(PlayerPositionManager::currentLevel, 4);
    EXPECT_EQ(PrefKeys::get(*prefs, PrefKeys::levelNumber), 5);
    EXPECT_EQ(PrefKeys::get(*prefs, PrefKeys::level), 4);
    EXPECT_TRUE(shown("Loading"));
    EXPECT_TRUE(at("Loading")->getComponent<LoadingManager>()->enabled());
    EXPECT_TRUE(runUntilScene("level"));

    ASSERT_TRUE(engine.scenes().loadSceneNow("levelSelect"));
    // No frame has run since the load, so the page is already set when loading returns.
    EXPECT_EQ(startingPage("Pages"), 5);
    EXPECT_EQ(startingPage("Bar"), 5);
    // Clearing the page first makes doJob's own write visible.
    at("Bar")->getComponent<host::PagedScroller>()->startingPage = 0;
    screen().doJob();
    EXPECT_EQ(startingPage("Bar"), 5);
}

// The saved flag changes at once, while the field, the array and the button follow one after
// another. The checks at 0.25, 0.35 and 0.42 s fall between those steps, so changing a delay in
// the screen can break them.
TEST_F(LevelSelect, UnlockingRereadsCopiesAndAppliesTheFlagsInTurn) {
    open("levelSelect");
    screen().unlockLevels(3);
    EXPECT_EQ(flag(3), 1);
    engine.runSeconds(0.25f);
    EXPECT_EQ(screen().levelFive, 1);
    EXPECT_EQ(screen().levelLocks[3], 0);
    engine.runSeconds(0.1f);
    EXPECT_EQ(screen().levelLocks[3], 1);
    EXPECT_EQ(openLevels(), std::vector<int>{});
    engine.runSeconds(0.07f); // 0.42 s after the call
    EXPECT_EQ(openLevels(), std::vector<int>{5});
    EXPECT_FALSE(hasLock(5));
    EXPECT_NE(at("Grid/Level5/Star"), nullptr);
}

// Each half second outlasts the 0.42 s by which an unlock has reached its button, so three rounds
// apply the same flags again after the locks have gone. Removing the first child a second time
// would take the Star from level 5.
TEST_F(LevelSelect, RepeatedRefreshesRemoveEachLockOverlayOnce) {
    open("levelSelect");
    for (int round = 0; round < 3; ++round) {
        screen().unlockLevels(3);
        screen().unlockLevels(0);
        engine.runSeconds(0.5f);
    }
    EXPECT_EQ(openLevels(), (std::vector<int>{2, 5}));
    const host::SceneObject* five = at("Grid/Level5");
    ASSERT_EQ(five->childCount(), 1u);
    EXPECT_EQ(five->child(0)->name(), "Star");
}

TEST_F(LevelSelect, TheDelayedRefreshRunsInGameTime) {
    open("levelSelect");
    // At scale 0 a full second of frames adds no game time, so the pending refresh waits until the
    // scale is restored.
    engine.setTimeScale(0);
    screen().unlockLevels(6);
    engine.runSeconds(1.0f);
    EXPECT_EQ(openLevels(), std::vector<int>{});
    engine.setTimeScale(1);
    engine.runSeconds(0.5f);
    EXPECT_EQ(openLevels(), std::vector<int>{8});
}

// 14 and -1 lie just outside the flag range 0 to 13. Flag 4 is written behind the screen's back,
// so level 6 opening proves that the refresh still reads the store.
TEST_F(LevelSelect, NumbersWithoutAFlagSaveNothingButStillRefresh) {
    open("levelSelect");
    setFlag(4, 1); // written by the level run meanwhile
    screen().unlockLevels(14);
    screen().unlockLevels(-1);
    for (int k = 0; k < 14; ++k)
        EXPECT_EQ(flag(k), k == 4 ? 1 : 0) << k;
    EXPECT_TRUE(screen().isInvoking("lockUnlock"));
    engine.runSeconds(0.5f);
    EXPECT_EQ(openLevels(), std::vector<int>{6});
}

// moveLeft raises the value by 0.01 and moveRight lowers it. The cases that start at 1 and 0 check
// that a step does not leave the range.
TEST_F(LevelSelect, ScrollingStepsByMoveValueWithinTheBar) {
    struct Case {
        float start;
        bool left;
        float expected;
    };
    for (const Case c :
         std::array{Case{1, true, 1}, Case{0, false, 0}, Case{0.5f, true, 0.51f}, Case{0.5f, false, 0.49f}}) {
        SceneOptions options;
        options.scroll = c.start;
        open("levelSelect", options);
        if (c.left)
            screen().moveLeft();
        else
            screen().moveRight();
        EXPECT_FLOAT_EQ(at("Scroll")->getComponent<host::Scrollbar>()->value(), c.expected) << c.start;
    }
}

TEST_F(LevelSelect, TheCashTextChangesOnlyEveryTenthFrame) {
    open("levelSelect"); // frame 1
    PrefKeys::set(*prefs, PrefKeys::PLAYER_CASH, 1234);
    // Frames 2 to 9 leave the scene's placeholder in place although the cash has changed.
    engine.runFrames(8);
    EXPECT_EQ(coins(), "-");
    engine.frame(0.02f); // frame 10
    EXPECT_EQ(coins(), "1234");
    PrefKeys::set(*prefs, PrefKeys::PLAYER_CASH, 5);
    engine.runFrames(9);
    EXPECT_EQ(coins(), "1234");
    engine.frame(0.02f); // frame 20
    EXPECT_EQ(coins(), "5");
}

TEST_F(LevelSelect, BackGoesToTheGarageOrTheMainMenu) {
    open("levelSelect");
    screen().backToShop();
    EXPECT_TRUE(runUntilScene("garage"));
    ASSERT_TRUE(engine.scenes().loadSceneNow("levelSelect"));
    screen().backToMain();
    EXPECT_TRUE(runUntilScene("startMenu"));
}

// With 10 buttons, entries 0 to 9 serve levels 2 to 11. Flags 10 to 13 are set too but have no
// button to act on, so the refresh has to pass over them.
TEST_F(LevelSelect, FewerButtonsThanFlagsIsReportedAndTheGivenButtonsWork) {
    for (int k = 0; k < 14; ++k)
        setFlag(k, 1);
    SceneOptions options;
    options.buttons = 10;
    // Capture starts before open(), because the report is made while the scene is opening.
    host::LogCapture capture;
    open("levelSelect", options);
    EXPECT_TRUE(
        capture.contains("LevelLockManager on 'Select': 'buttons' holds 10 buttons, one is needed for each "
                         "of the 14 levels two to fifteen; levels without a button are left out"));
    for (int level = 2; level <= 11; ++level)
        EXPECT_FALSE(hasLock(level)) << level;
    EXPECT_TRUE(hasLock(12)); // not in the array: left as the scene made it
    screen().unlockLevels(13);
    engine.runSeconds(0.5f);
    EXPECT_TRUE(hasLock(15));
}

} // namespace
