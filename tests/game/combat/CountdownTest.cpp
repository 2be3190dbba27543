/*
 * Drives the mission countdown with 0.02 s frames in a loaded scene and checks its label, what a
 * time-out does and how pausing holds it. Clearing the enemies of mission 1 starts it through the
 * notification, while other tests call startTimer directly. A time-out then reaches the UI
 * controller, whose flags and failed panel are read back.
 */
#include "game/combat/EnemyCounter.h"
#include "game/combat/GamePlayUIController.h"
#include "game/combat/Timer.h"
#include "tests/game/combat/CombatFixture.h"

namespace {

class Countdown : public combattest::CombatTest {
protected:
    // Dereferences the static instance, so startMission has to load a scene with a Timer first.
    Timer& timer() { return *Timer::_instance; }
    std::string label() { return text("UI/TimerPanel/Label"); }
};

TEST_F(Countdown, FromSixtyReadsFiftyNineFirstAndNeverSixty) {
    startMission(1, {.totalEnemies = 1});
    GamePlayUIController::share->ObjectstartBtnClikck();
    // Enemies cleared on mission 1: its text comes with the 60-second countdown.
    EnemyCounter::_instance->EnemyDec();
    EXPECT_TRUE(shown("UI/TimerPanel"));
    EXPECT_FALSE(timer().stop);
    EXPECT_EQ(label(), "");

    std::vector<std::string> labels;
    // 3100 frames of 0.02 s make 62 s, two more than the countdown, so the last labels show what
    // stays after zero. Index 9 falls on 0.2 s itself and is not checked.
    for (int frame = 0; frame < 3100; ++frame) {
        engine->frame(0.02f);
        labels.push_back(label());
    }
    // Nothing for the first 0.2 s, then 0:59 (the first frame already took time off).
    for (int frame = 0; frame < 9; ++frame)
        EXPECT_EQ(labels[static_cast<std::size_t>(frame)], "") << frame;
    EXPECT_EQ(labels[10], "0:59");
    // Under a minute throughout: "0:" and two digits, the first 0 to 5.
    for (const std::string& shown : labels) {
        if (shown.empty()) continue;
        ASSERT_TRUE(shown.size() == 4 && shown.compare(0, 2, "0:") == 0 && shown[2] >= '0' &&
                    shown[2] <= '5' && shown[3] >= '0' && shown[3] <= '9')
            << shown;
    }
    EXPECT_EQ(labels.back(), "0:00");
    EXPECT_EQ(timer().minutes, 0.0f);
    EXPECT_EQ(timer().seconds, 0.0f);
    // The raw time runs on below zero while the minutes and seconds shown are held at 0.
    EXPECT_LT(timer().timeLeft, 0.0f);
}

TEST_F(Countdown, DisplayRoundsEachPartToTheNearestWholeNumber) {
    EXPECT_EQ(Timer::display(0, 0), "0:00");
    // A half rounds up, 8.5 to 9, while 7.4 below goes down to 7; seconds are padded to two
    // digits, minutes are not.
    EXPECT_EQ(Timer::display(0, 8.5f), "0:09");
    EXPECT_EQ(Timer::display(2, 59), "2:59");
    EXPECT_EQ(Timer::display(12, 7.4f), "12:07");
}

TEST_F(Countdown, TimeOutWithATaskLeftFailsWithATimeText) {
    startMission(1, {.totalEnemies = 1, .timeTexts = {"time A", "time B"}});
    GamePlayUIController::share->ObjectstartBtnClikck();
    EnemyCounter::_instance->EnemyDec();
    // Stops 0.2 s short of the sixty seconds; the next 0.4 s crosses zero.
    run(59.8f);
    EXPECT_FALSE(GamePlayUIController::share->LevelFaill);
    run(0.4f);
    EXPECT_TRUE(timer().RunOnce);
    EXPECT_TRUE(GamePlayUIController::share->TimeOut);
    EXPECT_TRUE(GamePlayUIController::share->LevelFaill);
    run(1.5f);
    EXPECT_TRUE(shown("UI/LevelFailed"));
    EXPECT_EQ(text("UI/LevelFailed/Text"), "time A");
    EXPECT_EQ(engine->time().timeScale, 0.0f);
}

TEST_F(Countdown, TimeOutWithNoTaskLeftDoesNothing) {
    startMission(1, {.totalEnemies = 1, .taskTotal = 0});
    GamePlayUIController::share->ObjectstartBtnClikck();
    timer().startTimer(1);
    run(2.0f);
    EXPECT_TRUE(timer().RunOnce);
    EXPECT_FALSE(GamePlayUIController::share->TimeOut);
    EXPECT_FALSE(GamePlayUIController::share->LevelFaill);
    EXPECT_EQ(label(), "0:00");
    // The countdown keeps running at 0:00.
    run(1.0f);
    EXPECT_FALSE(shown("UI/LevelFailed"));
    EXPECT_EQ(label(), "0:00");
}

TEST_F(Countdown, StandsStillWhilePaused) {
    startMission(1);
    timer().startTimer(30);
    run(1.0f);
    const float left = timer().timeLeft;
    GamePlayUIController::share->PauseBtnClick();
    run(5.0f);
    // Exact equality holds because a paused frame takes nothing off.
    EXPECT_EQ(timer().timeLeft, left);
    GamePlayUIController::share->ResumeBtnClick();
    run(1.0f);
    EXPECT_NEAR(timer().timeLeft, left - 1.0f, 0.03f);
}

} // namespace
