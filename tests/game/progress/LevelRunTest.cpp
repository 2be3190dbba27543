/*
 * Plays levels in the scene that writeLevelContent builds and checks what GameManager and
 * TimeManager do to the time scale, countdown, panels, sounds, saved cash and unlock flags. A test
 * calls startLevel, which stores the level index, loads the scene and runs one frame, and then
 * calls GameManager operations and steps the engine. The level index, the remaining time and the
 * timer's paused flag are statics, so they carry over from one scene to the next. The countdown
 * stands still after loading until an operation such as hideObjective releases it, so tests that
 * need running time call that first.
 */
#include "game/ads/AdManager.h"
#include "game/progress/GameManager.h"
#include "game/progress/PlayerPositionManager.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/TimeManager.h"
#include "host/audio/AudioSource.h"
#include "host/audio/AudioSystem.h"
#include "host/core/Log.h"
#include "host/core/SceneManager.h"
#include "host/core/SceneObject.h"
#include "host/ui/Text.h"
#include "tests/game/progress/LevelScene.h"
#include "tests/game/progress/ProgressFixture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using progresstest::LevelSceneOptions;

/// A mission component: completes the level from its physics step once armed.
class CompletesInStep : public host::Component {
public:
    bool armed = false;
    void fixedUpdate() override {
        if (!armed) return;
        // Disarmed before the call, so one arming gives at most one completion however many
        // physics steps follow.
        armed = false;
        if (GameManager* gm = GameManager::instance.get()) gm->levelComplete();
    }
};

/// Stands in for the menus' persistent settings controller, found by its registered name.
class FakeSettings : public host::Component {};

class LevelRun : public progresstest::ProgressTest {
protected:
    // gtest builds a new fixture for each test, so both classes are registered again every time.
    LevelRun() {
        auto& registry = host::ClassRegistry::instance();
        REGISTER_CLASS(registry, CompletesInStep);
        registry.add<FakeSettings>("SettingController");
    }

    /// Loads the level scene for `level` and runs its first frame (start); the run is then in
    /// its waking state, countdown stopped.
    void startLevel(int level, const LevelSceneOptions& options = {}) {
        progresstest::writeLevelContent(content, options);
        // Must be set before the load: the objective text is already chosen from this index when
        // loadSceneNow returns, before any frame has run.
        PlayerPositionManager::currentLevel = level;
        // A fatal assertion returns from this helper only, so a calling test still goes on to its
        // next line.
        ASSERT_TRUE(engine.scenes().loadSceneNow("level"));
        engine.frame(0.02f);
    }

    // Reads the static on every call, so after a reload it gives the new scene's manager; it must
    // not be called while no manager exists.
    GameManager& gm() { return *GameManager::instance; }
    host::SceneObject* at(const std::string& path) { return engine.findPath(path); }
    // A path that does not exist counts as hidden, so a misspelt path would satisfy EXPECT_FALSE.
    // Only the object's own flag is read: Menus/Complete/Next counts as shown while its parent
    // Menus/Complete is hidden.
    bool shown(const std::string& path) { return at(path) && at(path)->activeSelf(); }
    std::string clock() { return at("Menus/Clock")->getComponent<host::Text>()->text; }
    int cash() { return PrefKeys::get(*prefs, PrefKeys::PLAYER_CASH); }
    std::vector<int> unlockFlags() {
        std::vector<int> flags;
        for (auto key : PrefKeys::levelUnlockFlags)
            flags.push_back(PrefKeys::get(*prefs, key));
        return flags;
    }
    // Gives the total number of ticks started so far, not those since the last call, so the tests
    // compare running totals.
    long ticks() {
        const auto& started = host::AudioSystem::of(engine).silentBackend()->started();
        return std::count(started.begin(), started.end(), "tick");
    }
    /// Runs frames of `dt` until the scene named `name` is running (at most `limit` frames).
    bool runUntilScene(const std::string& name, int limit = 30, float dt = 0.02f) {
        // The name is tested before each frame, so no frame runs if the scene is already active,
        // and the return tests it once more to tell success from reaching the limit.
        for (int f = 0; f < limit && engine.scenes().activeSceneName() != name; ++f)
            engine.frame(dt);
        return engine.scenes().activeSceneName() == name;
    }
};

TEST_F(LevelRun, WakingSetsUpTheLevelWithTheCountdownStopped) {
    engine.setTimeScale(0); // as a level's end menu leaves it
    progresstest::writeLevelContent(content);
    PlayerPositionManager::currentLevel = 3;
    ASSERT_TRUE(engine.scenes().loadSceneNow("level"));
    // These checks come before any frame, so they cover what loading alone sets up; the music, the
    // Next button and the time limit are checked after the first frame.
    EXPECT_EQ(GameManager::instance.get(), at("Controller")->getComponent<GameManager>());
    EXPECT_EQ(engine.time().timeScale, 1.0f);
    EXPECT_TRUE(shown("Environment"));
    for (const char* menu :
         {"Menus/Pause", "Menus/Failed", "Menus/Complete", "Menus/TimesUp", "Menus/Objective"})
        EXPECT_FALSE(shown(menu)) << menu;
    EXPECT_EQ(at("Menus/Objective/ObjText")->getComponent<host::Text>()->text, "objective 3");

    engine.frame(0.02f);
    host::AudioSource* music = at("Music")->getComponent<host::AudioSource>();
    EXPECT_EQ(music->clip.name(), "bg");
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(shown("Menus/Complete/Next"));
    EXPECT_FALSE(shown("Menus/Complete/Congo"));
    // Level 3 has a limit of 100 + 3 seconds in the test data. The time scale is 1 during the
    // second that follows, so only the timer's own paused flag keeps the value at 103.
    EXPECT_EQ(TimeManager::maxTime, 103.0f);
    engine.runSeconds(1.0f, 0.02f);
    EXPECT_TRUE(TimeManager::isTimerPaused);
    EXPECT_EQ(TimeManager::maxTime, 103.0f);
    EXPECT_EQ(clock(), "");
}

TEST_F(LevelRun, ObjectiveComesFromTheDataForLevelsZeroToNineOnly) {
    struct Case {
        int level;
        std::string data;
        std::string text;
        bool error;
    };
    // The "levels" asset holds twelve objectives, so an entry exists for level 10 and the scene's
    // text must still stay. Level 5 with "short" is the other way round: the level is in range but
    // the entry is absent, which logs an error.
    for (const Case& c :
         {Case{0, "levels", "objective 0", false}, Case{9, "levels", "objective 9", false},
          Case{10, "levels", "scene objective", false}, Case{14, "levels", "scene objective", false},
          Case{5, "short", "scene objective", true}}) {
        // Created anew for each case, so a message from one case cannot satisfy the check of
        // another.
        host::LogCapture log;
        startLevel(c.level, {.data = c.data});
        EXPECT_EQ(at("Menus/Objective/ObjText")->getComponent<host::Text>()->text, c.text)
            << "level " << c.level;
        EXPECT_EQ(log.contains("data asset 'short' has no levelObjectives entry for level index 5"), c.error);
    }
}

TEST_F(LevelRun, LastLevelShowsCongratulationInsteadOfNextButton) {
    // Loads the level three times in one test; 13 and 14 lie on either side of the change.
    for (int level : {0, 13, 14}) {
        startLevel(level);
        EXPECT_EQ(shown("Menus/Complete/Next"), level != 14) << "level " << level;
        EXPECT_EQ(shown("Menus/Complete/Congo"), level == 14) << "level " << level;
    }
}

TEST_F(LevelRun, EachStateSetsTimeScaleCountdownAndItsPanel) {
    struct Step {
        const char* operation;
        float timeScale;
        bool timerPaused;
        const char* panel; ///< shown after the step; nullptr: none of the run's panels
    };
    // The steps run one after another in the same level, so each starts from the state the
    // previous one left, and every stopping step except the last is followed by one that starts
    // time again.
    const Step steps[] = {
        {"showObjectives", 0, true, "Menus/Objective"}, {"readForGame", 1, false, nullptr},
        {"showObjectives", 0, true, "Menus/Objective"}, {"hideObjective", 1, false, nullptr},
        {"pauseGame", 0, true, "Menus/Pause"},          {"resumeGame", 1, false, nullptr},
        {"levelFailed", 0, true, "Menus/Failed"},       {"resumeGame", 1, false, nullptr},
        {"timesUpNow", 0, true, "Menus/TimesUp"},
    };
    startLevel(0);
    for (const Step& s : steps) {
        ASSERT_TRUE(gm().call(s.operation));
        EXPECT_EQ(engine.time().timeScale, s.timeScale) << s.operation;
        EXPECT_EQ(TimeManager::isTimerPaused, s.timerPaused) << s.operation;
        // These two panels must be visible in their own step and hidden in all others.
        // Menus/Failed and Menus/TimesUp are checked only for appearing, by the condition below.
        for (const char* panel : {"Menus/Objective", "Menus/Pause"})
            EXPECT_EQ(shown(panel), s.panel && std::string(panel) == s.panel) << s.operation << " " << panel;
        if (s.panel) {
            EXPECT_TRUE(shown(s.panel)) << s.operation;
        }
    }
}

TEST_F(LevelRun, CompletionPaysAndUnlocksByLevelIndex) {
    struct Case {
        int level;
        int cashBefore;
        int cashAfter;
        int flag; ///< index into the unlock-flag list written, or -1
    };
    // Level 13 writes the last of the 14 flags, and level 14 pays but has no further level to
    // unlock. Indexes 15 and -1 lie just outside the range and neither pay nor unlock, yet the
    // completion panel still opens and time still stops.
    for (const Case& c : {Case{0, 0, 1000, 0}, Case{13, 250, 1250, 13}, Case{14, 0, 1000, -1},
                          Case{15, 0, 0, -1}, Case{-1, 40, 40, -1}}) {
        // Saved preferences outlast a scene load, so flags written by the previous case are
        // cleared before this one is compared with a list of zeros.
        for (auto key : PrefKeys::levelUnlockFlags)
            PrefKeys::set(*prefs, key, 0);
        PrefKeys::set(*prefs, PrefKeys::PLAYER_CASH, c.cashBefore);
        startLevel(c.level);
        gm().hideObjective();
        gm().levelComplete();

        EXPECT_EQ(cash(), c.cashAfter) << "level " << c.level;
        if (c.cashAfter != c.cashBefore) {
            // The field holds the new total, not the amount paid: level 13 starts with 250 and
            // expects 1250. It is checked only where a payment was made.
            EXPECT_EQ(gm().i, c.cashAfter);
        }
        std::vector<int> expected(14, 0);
        if (c.flag >= 0) expected[static_cast<std::size_t>(c.flag)] = 1;
        EXPECT_EQ(unlockFlags(), expected) << "level " << c.level;
        EXPECT_TRUE(shown("Menus/Complete"));
        EXPECT_EQ(engine.time().timeScale, 0.0f);
        EXPECT_TRUE(TimeManager::isTimerPaused);
    }
}

TEST_F(LevelRun, TwoMissionsCompletingInOneStepPayOnce) {
    startLevel(2);
    gm().hideObjective();
    // Both components call levelComplete for the same level within the frame below, so a payment
    // for each call would leave 2000 instead of 1000.
    for (const char* name : {"Destination", "ParkingBay"})
        engine.createObject(name).addComponent<CompletesInStep>()->armed = true;
    engine.frame(0.02f);
    engine.runFrames(3);
    EXPECT_EQ(cash(), 1000);
    EXPECT_EQ(PrefKeys::get(*prefs, PrefKeys::levelUnlockFlags[2]), 1);
}

TEST_F(LevelRun, NextLevelAdvancesAndTheNextSceneRunsThatLevel) {
    startLevel(2);
    gm().hideObjective();
    gm().levelComplete();
    prefs->setInt("levelFour", 0); // nextLevel writes the flag again
    gm().nextLevel();
    EXPECT_EQ(PrefKeys::get(*prefs, PrefKeys::levelUnlockFlags[2]), 1);
    // The index moves on at once, while the old scene is still running behind its loading overlay,
    // so the scene loaded next starts as level 3.
    EXPECT_EQ(PlayerPositionManager::currentLevel, 3);
    EXPECT_EQ(engine.time().timeScale, 1.0f);
    EXPECT_FALSE(shown("Menus/Complete"));
    EXPECT_TRUE(shown("NextLoad"));

    // The old and new scenes are both named "level", so the active scene name cannot show the
    // change. This reference turns false once the old manager is gone, and the loop below waits
    // for that.
    host::Ref<GameManager> previous = GameManager::instance;
    engine.frame(0.02f);
    ASSERT_TRUE(previous); // the overlay's load is still under way
    for (int f = 0; f < 30 && previous; ++f)
        engine.frame(0.02f);
    ASSERT_FALSE(previous) << "the level scene was not loaded again";
    // Gives the new scene time to start; the limit checked next is still a full 103 because the
    // countdown has not been released.
    engine.runSeconds(0.3f, 0.02f);
    EXPECT_EQ(PlayerPositionManager::currentLevel, 3);
    EXPECT_EQ(TimeManager::maxTime, 103.0f);
    EXPECT_NE(engine.findPath("Items/L3"), nullptr);
    EXPECT_EQ(engine.findPath("Items/L2"), nullptr);
    EXPECT_EQ(at("Menus/Objective/ObjText")->getComponent<host::Text>()->text, "objective 3");
    // Completion paid 1000 once; nextLevel wrote the unlock flag again but must not pay again.
    EXPECT_EQ(cash(), 1000);
}

TEST_F(LevelRun, RestartReloadsTheLevelWithTheCountdownStopped) {
    startLevel(0);
    gm().hideObjective();
    engine.runSeconds(1.0f, 0.02f);
    gm().pauseGame();
    gm().restartGame();
    EXPECT_EQ(engine.time().timeScale, 0.0f); // left as the pause set it
    host::Ref<GameManager> previous = GameManager::instance;
    // Time is still stopped by the pause here, so the reload has to progress with a time scale of
    // 0.
    for (int f = 0; f < 30 && previous; ++f)
        engine.frame(0.02f);
    ASSERT_FALSE(previous) << "the level scene was not reloaded";
    EXPECT_EQ(engine.time().timeScale, 1.0f);
    EXPECT_EQ(PlayerPositionManager::currentLevel, 0);
    engine.runSeconds(2.0f, 0.02f);
    EXPECT_TRUE(TimeManager::isTimerPaused);
    // About one second had been used before the pause, so a full 90 shows that the restart set the
    // limit afresh.
    EXPECT_EQ(TimeManager::maxTime, 90.0f);
    EXPECT_EQ(clock(), "");
    gm().hideObjective();
    engine.frame(0.5f);
    // One frame takes the remainder below 90, and dropping the fraction leaves 89 whole seconds,
    // which is 1 minute 29.
    EXPECT_EQ(clock(), "00:01:29");
}

TEST_F(LevelRun, BackToMainLoadsTheMenusAndTheRunStateCrossesTheLoad) {
    startLevel(4);
    gm().hideObjective();
    engine.runSeconds(1.0f, 0.02f);
    gm().pauseGame();
    const float remainder = TimeManager::maxTime;
    gm().backToMain();
    EXPECT_TRUE(shown("BackLoad"));
    EXPECT_TRUE(runUntilScene("startMenu"));
    EXPECT_EQ(PlayerPositionManager::currentLevel, 4);
    EXPECT_TRUE(TimeManager::isTimerPaused);
    EXPECT_EQ(TimeManager::maxTime, remainder);
    // Level 4 starts at 104 seconds, so a smaller value shows that the countdown had run and that
    // a used remainder, not a fresh limit, survived the load.
    EXPECT_LT(remainder, 104.0f);
}

TEST_F(LevelRun, CountdownFirstFrameShowsTheTruncatedRemainder) {
    startLevel(0);
    gm().hideObjective();
    // 90 - 0.016 leaves 89.984, which the clock cuts to 89 seconds instead of rounding to
    // 00:01:30. Thirty seconds later about 59.98 remains, shown as 59.
    engine.frame(0.016f);
    EXPECT_NEAR(TimeManager::maxTime, 89.984f, 1e-4f);
    EXPECT_EQ(clock(), "00:01:29");
    engine.runSeconds(30.0f, 0.02f);
    EXPECT_EQ(clock(), "00:00:59");
}

TEST_F(LevelRun, TimeIsUpInTheFrameTheRemainderReachesZero) {
    // Level 1 has a limit of 3 seconds, so about 150 frames are needed; the bound of 1000 keeps a
    // stopped countdown from looping for ever.
    startLevel(1, {.tickSoundStartAt = 0});
    gm().hideObjective();
    std::string before;
    int frames = 0;
    while (TimeManager::maxTime > 0 && frames++ < 1000) {
        before = clock();
        engine.frame(0.02f);
    }
    // Taken just before the last frame, when less than a second remained. The clock therefore
    // reads zero for a while before the time is really up.
    EXPECT_EQ(before, "00:00:00");
    EXPECT_EQ(clock(), "Time's UP");
    EXPECT_TRUE(shown("Menus/TimesUp"));
    EXPECT_EQ(engine.time().timeScale, 0.0f);
    EXPECT_TRUE(TimeManager::isTimerPaused);
    const float remainder = TimeManager::maxTime;
    engine.runFrames(10);
    EXPECT_EQ(TimeManager::maxTime, remainder);
    EXPECT_EQ(clock(), "Time's UP");
}

TEST_F(LevelRun, TickingStartsBelowItsThresholdAndStopsWhilePaused) {
    startLevel(2); // 12 s limit, ticking below 10 s
    gm().hideObjective();
    engine.runSeconds(2.9f, 0.02f); // dropped below 10 s at 2.0 s; the first tick is a second later
    EXPECT_EQ(ticks(), 0);
    engine.runSeconds(0.2f, 0.02f);
    EXPECT_EQ(ticks(), 1);
    // About 5.1 seconds have run by now, giving ticks near 3, 4 and 5 seconds.
    engine.runSeconds(2.0f, 0.02f);
    EXPECT_EQ(ticks(), 3);

    gm().pauseGame();
    const std::string shownTime = clock();
    engine.runSeconds(3.0f, 0.02f);
    EXPECT_EQ(ticks(), 3);
    EXPECT_EQ(clock(), shownTime);
    gm().resumeGame();
    // The running time goes from about 5.1 to 6.1 seconds, so the single new tick is the one near
    // 6; the 3 paused seconds add none.
    engine.runSeconds(1.0f, 0.02f);
    EXPECT_EQ(ticks(), 4);
    EXPECT_NE(clock(), shownTime);
}

TEST_F(LevelRun, TickingThresholdAboveTheLimitTicksFromTheFirstRunningFrame) {
    // The threshold of 20 exceeds the 12 second limit, so ticking is due at once, but the first
    // sound still comes a second later: none after about 0.92 seconds, one after about 1.12.
    startLevel(2, {.tickSoundStartAt = 20});
    gm().hideObjective();
    engine.frame(0.02f);
    EXPECT_TRUE(at("Controller")->getComponent<TimeManager>()->timeDown);
    engine.runSeconds(0.9f, 0.02f);
    EXPECT_EQ(ticks(), 0);
    engine.runSeconds(0.2f, 0.02f);
    EXPECT_EQ(ticks(), 1);
}

TEST_F(LevelRun, LevelWithoutATimeLimitKeepsTheRemainderAndSaysWhy) {
    host::LogCapture log;
    startLevel(5, {.data = "short"});
    EXPECT_TRUE(log.contains("data asset 'short' has no levelTimes entry for level index 5 (it has 2)"));
    // With no entry to copy, the static remainder keeps the value it had before the level was
    // loaded.
    EXPECT_EQ(TimeManager::maxTime, 120.0f);
}

TEST_F(LevelRun, TimeFormatterTruncatesEachComponent) {
    startLevel(0);
    TimeManager& tm = *at("Controller")->getComponent<TimeManager>();
    // 3725 is 1 hour, 2 minutes and 5 seconds. 90061 is 25 hours, 1 minute and 1 second, and the
    // hours wrap at 24 to give 01. -0.3 is cut towards zero, so no minus sign appears.
    const std::pair<float, const char*> cases[] = {
        {95.4f, "00:01:35"}, {3725.0f, "01:02:05"}, {59.7f, "00:00:59"},    {89.984f, "00:01:29"},
        {0.0f, "00:00:00"},  {-0.3f, "00:00:00"},   {90061.0f, "01:01:01"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(tm.timeFormater(seconds), text) << seconds;
        EXPECT_EQ(tm.str, text);
    }
}

TEST_F(LevelRun, UpdatePlayerCashAddsToTheSavedCash) {
    startLevel(0);
    TimeManager& tm = *at("Controller")->getComponent<TimeManager>();
    tm.updatePlayerCash(500);
    EXPECT_EQ(cash(), 500);
    EXPECT_EQ(tm.cash, 500);
    tm.updatePlayerCash(-200);
    EXPECT_EQ(cash(), 300);
}

TEST_F(LevelRun, LevelCompleteSoundReplacesTheMusic) {
    startLevel(0);
    gm().playLevelCompleteSounds();
    host::AudioSource* music = at("Music")->getComponent<host::AudioSource>();
    EXPECT_EQ(music->clip.name(), "win");
    EXPECT_TRUE(music->isPlaying());
    // No frame has run since the call, so the position must be the very start of the new clip.
    EXPECT_EQ(music->time(), 0.0f);
}

TEST_F(LevelRun, EndingsRestoreTheSettingsSoundObject) {
    host::SceneObject& settings = engine.createObject("Settings");
    settings.addComponent<FakeSettings>();
    host::SceneObject& sound = engine.createObject("Sound", &settings);
    auto* source = sound.addComponent<host::AudioSource>();
    host::SceneObject& shownWhileSilent = engine.createObject("Muted", &sound);
    // startLevel loads a scene, which would otherwise remove these objects before any ending is
    // called.
    engine.dontDestroyOnLoad(settings);
    startLevel(0);
    // No frame runs between the endings, so the loads asked for by restartGame and backToMain do
    // not replace the manager during the loop.
    for (const char* ending : {"levelFailed", "timesUpNow", "levelComplete", "restartGame", "backToMain"}) {
        // Puts the silenced state back before each ending, so a pass cannot come from what the
        // previous ending restored.
        source->setEnabled(false);
        shownWhileSilent.setActive(true);
        ASSERT_TRUE(gm().call(ending));
        EXPECT_TRUE(source->enabled()) << ending;
        EXPECT_FALSE(shownWhileSilent.activeSelf()) << ending;
    }
}

TEST_F(LevelRun, EachPointOfTheRunRequestsItsAdvertSlot) {
    struct Case {
        const char* operation;
        int slot; ///< -1: no request
    };
    startLevel(0);
    auto* ads = engine.createObject("Ads").addComponent<AdManager>();
    ads->adSequences.resize(2); // empty slots: a request is recorded and shows nothing
    engine.frame(0.02f);
    ASSERT_EQ(AdManager::Instance.get(), ads);
    for (const Case& c :
         {Case{"showObjectives", -1}, Case{"hideObjective", -1}, Case{"pauseGame", 1}, Case{"resumeGame", -1},
          Case{"levelFailed", 0}, Case{"timesUpNow", 0}, Case{"levelComplete", 1}, Case{"restartGame", -1},
          Case{"nextLevel", 0}, Case{"backToMain", 0}}) {
        // Reset each time because neighbouring operations can use the same slot: levelFailed and
        // timesUpNow both ask for 0, and a leftover value would hide an absent request.
        ads->currentSeqNum = -1;
        ASSERT_TRUE(gm().call(c.operation));
        EXPECT_EQ(ads->currentSeqNum, c.slot) << c.operation;
    }
}

TEST_F(LevelRun, EndingsWithoutSettingsOrAdsOnlyWarn) {
    startLevel(0);
    // Starts after the level has loaded, so only messages from levelFailed are counted.
    host::LogCapture log;
    gm().levelFailed();
    EXPECT_TRUE(log.contains("no active SettingController"));
    EXPECT_EQ(log.countAtLeast(host::LogLevel::Error), 0u);
}

} // namespace
