/*
 * Plays whole missions through the UI controller and the enemy counter: objective, start button,
 * kills, tasks, then win or failure. Kills and finished tasks go into the counter, which raises
 * notifications or reports the win to the controller. The controller waits, shows a panel, types
 * its text and stops time, so the tests step real frames around those delays. Progress such as
 * unlocks, difficulty and coins is checked in the saved preferences.
 */
#include "game/combat/EnemyCounter.h"
#include "game/combat/GamePlayUIController.h"
#include "game/combat/StoreController.h"
#include "game/combat/TypeWritter.h"
#include "host/audio/AudioListener.h"
#include "host/core/Log.h"
#include "host/device/Device.h"
#include "tests/game/combat/CombatFixture.h"

#include <set>

namespace {

class MissionFlow : public combattest::CombatTest {
protected:
    GamePlayUIController& ui() { return *GamePlayUIController::share; }
    EnemyCounter& counter() { return *EnemyCounter::_instance; }
    void pressStart() {
        // The objective is typed out before the player can dismiss it.
        run(1.0f);
        // The press also clears TypingCompleted, so the flag raised by the objective does not
        // carry over into the outcome.
        ui().ObjectstartBtnClikck();
    }
    // Reads EnemiesLeft once, before the loop, because each EnemyDec lowers it.
    void killAll() {
        for (int i = counter().EnemiesLeft; i > 0; --i)
            counter().EnemyDec();
    }
};

TEST_F(MissionFlow, StartTypesTheObjectiveAndStartButtonOpensTheMission) {
    // A slowed clock left from before shows that starting a mission puts the time scale back to 1.
    engine->setTimeScale(0.2f);
    startMission(4);
    EXPECT_EQ(engine->time().timeScale, 1.0f);
    EXPECT_EQ(ui().LevelNumber, 4);
    EXPECT_TRUE(shown("UI/Objective"));
    // "objective 4" has 11 characters at 0.04 s each, 0.44 s, so half a second completes it and
    // brings up the Ok button.
    run(0.5f);
    EXPECT_EQ(text("UI/Objective/Text"), "objective 4");
    EXPECT_TRUE(shown("UI/Objective/Ok"));
    EXPECT_TRUE(ui()._TypeWritter->TypingCompleted);

    // Muted first, so the check below proves that the start button restores the volume.
    host::AudioListener::setVolume(*engine, 0);
    ui().ObjectstartBtnClikck();
    EXPECT_FALSE(ui()._TypeWritter->TypingCompleted);
    EXPECT_FALSE(shown("UI/Objective"));
    EXPECT_TRUE(shown("Container"));
    EXPECT_EQ(host::AudioListener::volume(*engine), 1.0f);
}

TEST_F(MissionFlow, MissionWithoutObjectiveLeavesThePanelUntyped) {
    // 0 and 11 lie just outside the missions that have texts. The log capture opens before the
    // load because the message comes while the scene starts.
    for (int mission : {0, 11}) {
        host::LogCapture log;
        startMission(mission);
        run(0.5f);
        EXPECT_TRUE(shown("UI/Objective")) << mission;
        EXPECT_EQ(text("UI/Objective/Text"), "") << mission;
        EXPECT_TRUE(log.contains("'LevelObjectiveTxts' has no entry for mission " + std::to_string(mission)));
    }
}

TEST_F(MissionFlow, PauseFreezesTimeAndResumeRestoresIt) {
    startMission(1);
    ui().PauseBtnClick();
    EXPECT_EQ(engine->time().timeScale, 0.0f);
    EXPECT_TRUE(shown("UI/Pause"));
    EXPECT_FALSE(shown("UI/GamePlay"));
    ui().ResumeBtnClick();
    EXPECT_EQ(engine->time().timeScale, 1.0f);
    EXPECT_FALSE(shown("UI/Pause"));
    EXPECT_TRUE(shown("UI/GamePlay"));
}

TEST_F(MissionFlow, WinWaitsThenTypesTheWinTextShowsTheButtonsAndStopsTime) {
    // With no tasks, the last kill wins at once.
    startMission(3, {.totalEnemies = 2, .taskTotal = 0});
    pressStart();
    host::LogCapture log;
    killAll();
    // The panel is still hidden 2.4 s after the win and visible at 2.6 s. Its buttons wait until
    // the text has been typed.
    run(2.4f);
    EXPECT_FALSE(shown("UI/LevelUp"));
    run(0.2f);
    EXPECT_TRUE(shown("UI/LevelUp"));
    EXPECT_FALSE(shown("UI/GamePlay"));
    EXPECT_FALSE(shown("UI/LevelUp/Next"));
    run(0.4f); // "win 3" takes 5 x 0.04 s
    EXPECT_EQ(text("UI/LevelUp/Text"), "win 3");
    EXPECT_TRUE(shown("UI/LevelUp/Next"));
    EXPECT_TRUE(shown("UI/LevelUp/Home"));
    // Time stops only after the typing; stopping it with the panel would cut off a text that is
    // still being typed.
    EXPECT_EQ(engine->time().timeScale, 0.0f);
    EXPECT_FALSE(ui()._TypeWritter->TypingCompleted);
    EXPECT_EQ(log.count("Ok Ok"), 1u);
}

TEST_F(MissionFlow, FirstOutcomeDecidesAndTheOtherIsIgnored) {
    {
        startMission(1);
        pressStart();
        ui().LevelUpMethod();
        ui().LevelFailMethod();
        // Four seconds outlast the delay of either outcome, so the ignored one would have shown
        // its panel by now.
        run(4.0f);
        EXPECT_TRUE(shown("UI/LevelUp"));
        EXPECT_FALSE(shown("UI/LevelFailed"));
        EXPECT_EQ(text("UI/LevelFailed/Text"), "");
        // Both flags are raised, so they tell which methods were called, not which outcome was
        // shown.
        EXPECT_TRUE(ui().LevelUpp);
        EXPECT_TRUE(ui().LevelFaill);
    }
    {
        startMission(1);
        pressStart();
        ui().LevelFailMethod();
        ui().LevelUpMethod();
        // The reverse order matters because failing has the shorter delay: here the later win must
        // not replace the failure either.
        run(4.0f);
        EXPECT_TRUE(shown("UI/LevelFailed"));
        EXPECT_FALSE(shown("UI/LevelUp"));
        EXPECT_EQ(text("UI/LevelUp/Text"), "");
    }
}

TEST_F(MissionFlow, FailTextNeverDrawsTheLastEntryOfALongerList) {
    std::set<std::string> seen;
    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
        startMission(1);
        // Seeding after the load keeps the draw independent of random numbers used earlier.
        host::Device::of(*engine).seedRandom(seed);
        pressStart();
        host::LogCapture log;
        ui().LevelFailMethod();
        // 49 frames end just short of one second and two more pass it, which brackets the delay
        // before the failed panel.
        run(0.98f);
        EXPECT_FALSE(shown("UI/LevelFailed"));
        run(0.04f);
        EXPECT_TRUE(shown("UI/LevelFailed"));
        EXPECT_FALSE(shown("UI/GamePlay"));
        // The panel is up but its six characters need 0.24 s more, so the clock still runs here
        // and is stopped after the typing.
        EXPECT_EQ(engine->time().timeScale, 1.0f);
        run(0.5f);
        seen.insert(text("UI/LevelFailed/Text"));
        EXPECT_EQ(engine->time().timeScale, 0.0f);
        EXPECT_TRUE(log.contains("Level Fail is called"));
        EXPECT_TRUE(log.contains("Code in else text"));
    }
    // Comparing the whole set over 24 seeds proves both that the first two texts are drawn and
    // that "fail C" is not.
    EXPECT_EQ(seen, (std::set<std::string>{"fail A", "fail B"}));
}

TEST_F(MissionFlow, FailReasonPicksTheListAndAnEmptyListStillStopsTime) {
    struct Case {
        bool mines, grenade, timeOut;
        std::vector<std::string> failTexts;
        std::string shown;
    };
    // Mines outrank the grenade, which outranks the time-out, and the general list is used when no
    // flag is set. "any" in that list would show up if it were used by mistake. A list of one
    // entry still yields that entry.
    for (const Case& c :
         {Case{true, true, true, {"any"}, "mines"}, Case{false, true, true, {"any"}, "grenade"},
          Case{false, false, true, {"any"}, "time A"}, Case{false, false, false, {"only"}, "only"},
          Case{false, false, false, {}, ""}}) {
        startMission(1, {.failTexts = c.failTexts});
        pressStart();
        ui().MineExploded = c.mines;
        ui().gernadeKill = c.grenade;
        ui().TimeOut = c.timeOut;
        ui().LevelFailMethod();
        run(1.6f);
        EXPECT_EQ(text("UI/LevelFailed/Text"), c.shown);
        EXPECT_EQ(engine->time().timeScale, 0.0f) << c.shown;
    }
}

TEST_F(MissionFlow, WinWithoutWinTextShowsTheButtonsAtOnce) {
    // Texts stop at mission 3, so mission 4 has no win text.
    startMission(4, {.totalEnemies = 1, .taskTotal = 0, .textedMissions = 3});
    pressStart();
    counter().EnemyDec();
    // With nothing to type, the buttons and the stopped clock are there as soon as the panel is,
    // without the further typing time of a texted win.
    run(2.6f);
    EXPECT_TRUE(shown("UI/LevelUp"));
    EXPECT_EQ(text("UI/LevelUp/Text"), "");
    EXPECT_TRUE(shown("UI/LevelUp/Next"));
    EXPECT_EQ(engine->time().timeScale, 0.0f);
}

TEST_F(MissionFlow, ReplayHomeAndNextOpenTheirOverlays) {
    startMission(2);
    ui().ReplayBtnClick();
    EXPECT_TRUE(shown("LoadCurrent"));
    EXPECT_TRUE(shown("UI/GamePlay"));
    startMission(2);
    ui().HomeBtClick();
    EXPECT_TRUE(shown("LoadBack"));
    // Home and Next open the same overlay, so the scene is loaded afresh; otherwise the check
    // would pass on the overlay left by Home.
    startMission(2);
    ui().NextLevelButton();
    EXPECT_TRUE(shown("LoadBack"));
    EXPECT_EQ(savedInt("ShowLevels"), 1);
}

TEST_F(MissionFlow, NextLevelUnlocksAndMovesUpTheTiers) {
    struct Case {
        const char* what;
        int difficulty, unlocked, won;
        int unlockedAfter, difficultyAfter, levelAfter;
    };
    const char* keys[] = {"EasyLevelUnlock", "MediamLevelUnlock", "HardLevelUnlock"};
    // Winning the highest unlocked mission adds one to its tier's counter, and a replay leaves it
    // alone. Easy and medium hand over to the next tier when the counter reaches 10: 9 unlocked
    // and 9 won gives 10, the next difficulty and mission 1. Hard has no tier above it, so 10
    // becomes 11 and mission 11 follows.
    for (const Case& c : {
             Case{"easy tenth unlock moves to medium", 0, 9, 9, 10, 1, 1},
             Case{"easy replay unlocks nothing", 0, 5, 3, 5, 0, 4},
             Case{"easy highest unlocks one more", 0, 3, 3, 4, 0, 4},
             Case{"medium tenth unlock moves to hard", 1, 9, 9, 10, 2, 1},
             Case{"medium replay", 1, 6, 2, 6, 1, 3},
             Case{"hard grows past ten", 2, 10, 10, 11, 2, 11},
             Case{"hard replay", 2, 12, 4, 12, 2, 5},
         }) {
        // A new store for each case keeps unlocks from leaking into the next. It replaces prefs,
        // so the values are set after it and before the mission loads.
        restart(host::PrefsStore::openInMemory());
        prefs->setInt("Difficulty", c.difficulty);
        prefs->setInt(keys[c.difficulty], c.unlocked);
        startMission(c.won);
        ui().NextLevelButton();
        EXPECT_EQ(savedInt(keys[c.difficulty]), c.unlockedAfter) << c.what;
        EXPECT_EQ(savedInt("Difficulty"), c.difficultyAfter) << c.what;
        EXPECT_EQ(savedInt("LevelNumber"), c.levelAfter) << c.what;
    }
}

TEST_F(MissionFlow, UnknownDifficultyOnlyAdvancesTheMission) {
    prefs->setInt("Difficulty", 3);
    // Equal to the mission won, so an easy win would raise it to 3; staying at 2 shows that no
    // tier was touched.
    prefs->setInt("EasyLevelUnlock", 2);
    startMission(2);
    ui().NextLevelButton();
    EXPECT_EQ(savedInt("LevelNumber"), 3);
    EXPECT_EQ(savedInt("EasyLevelUnlock"), 2);
    EXPECT_EQ(savedInt("Difficulty"), 3);
}

TEST_F(MissionFlow, EveryKillEarnsCoinsAlsoAfterTheLastAndTheWinComesOnce) {
    startMission(1, {.totalEnemies = 2, .taskTotal = 0});
    pressStart();
    // Four kills for two enemies: each pays 100, making 400, while EnemiesLeft stops at 0.
    for (int i = 0; i < 4; ++i)
        counter().EnemyDec();
    EXPECT_EQ(counter().EnemiesLeft, 0);
    EXPECT_FLOAT_EQ(prefs->getFloat("TotalScore"), 400.0f);
    EXPECT_FLOAT_EQ(StoreController::Instance->score, 400.0f);
    // The labels are refreshed by a frame, not by the kill itself.
    run(0.02f);
    EXPECT_EQ(text("UI/Enemies"), "0 / 2");
    EXPECT_EQ(text("UI/Score"), "400");
    run(3.0f);
    EXPECT_EQ(text("UI/LevelUp/Text"), "win 1");
}

TEST_F(MissionFlow, ClearingTheEnemiesActsByTheTaskTotal) {
    {
        // One task: the mission's task object appears with the next notification.
        startMission(3, {.totalEnemies = 2, .taskTotal = 1});
        pressStart();
        counter().EnemyDec();
        EXPECT_FALSE(shown("Tasks/Task3"));
        EXPECT_FALSE(shown("UI/Notification"));
        counter().EnemyDec();
        EXPECT_TRUE(shown("Tasks/Task3"));
        EXPECT_TRUE(shown("UI/Notification"));
        EXPECT_FALSE(ui().LevelUpp);
    }
    {
        // Mission 2 has no task object: only showing it is skipped.
        startMission(2, {.totalEnemies = 1, .taskTotal = 1});
        pressStart();
        counter().EnemyDec();
        EXPECT_TRUE(shown("UI/Notification"));
    }
    {
        // With two tasks the notification comes first and the task object waits until one task is
        // done.
        startMission(5, {.totalEnemies = 1, .taskTotal = 2});
        pressStart();
        counter().EnemyDec();
        EXPECT_FALSE(shown("Tasks/Task5"));
        EXPECT_TRUE(shown("UI/Notification"));
    }
    {
        // A total of three neither notifies nor wins when the enemies are cleared.
        startMission(5, {.totalEnemies = 1, .taskTotal = 3});
        pressStart();
        counter().EnemyDec();
        EXPECT_FALSE(shown("UI/Notification"));
        EXPECT_FALSE(ui().LevelUpp);
    }
}

TEST_F(MissionFlow, TheLastTaskWinsTheMission) {
    startMission(6, {.totalEnemies = 1, .taskTotal = 2});
    pressStart();
    counter().EnemyDec();
    counter().TaskDec();
    EXPECT_EQ(counter().TaskLeft, 1);
    // The first finished task brings up the task object.
    EXPECT_TRUE(shown("Tasks/Task6"));
    EXPECT_FALSE(ui().LevelUpp);
    counter().TaskDec();
    EXPECT_TRUE(ui().LevelUpp);
    // A further call leaves the count at 0.
    counter().TaskDec();
    EXPECT_EQ(counter().TaskLeft, 0);
}

} // namespace
