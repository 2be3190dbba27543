/*
 * Checks which notification each mission shows and whether it brings a countdown. The text depends
 * on the mission number, the enemies left and the tasks left, so tests reach a state by kills and
 * tasks or write the counters directly. Showing a notification activates the panel and sets the
 * bools of the animator on its label. Runtime notifications share the same panel and label, but
 * hide it again after a delay.
 */
#include "game/combat/EnemyCounter.h"
#include "game/combat/GamePlayNotificationController.h"
#include "game/combat/RuntimeNotification.h"
#include "game/combat/Timer.h"
#include "host/anim/Animator.h"
#include "tests/game/combat/CombatFixture.h"

namespace {

class Notifications : public combattest::CombatTest {
protected:
    EnemyCounter& counter() { return *EnemyCounter::_instance; }
    Timer& timer() { return *Timer::_instance; }
    GamePlayNotificationController& notifications() { return *GamePlayNotificationController::_instace; }
    std::string notice() { return text("UI/Notification/Label"); }
    // The animator sits on the label, not on the panel, and can still be read after the panel is
    // hidden.
    host::Animator& animator() { return *at("UI/Notification/Label")->getComponent<host::Animator>(); }
    void killAll() {
        // The start value is taken once, so the loop makes one call per remaining enemy although
        // each call lowers the count.
        for (int i = counter().EnemiesLeft; i > 0; --i)
            counter().EnemyDec();
    }
};

TEST_F(Notifications, MissionThreeRestartsItsThirtySecondCountdownOnEveryCall) {
    startMission(3, {.totalEnemies = 5, .taskTotal = 1});
    killAll();
    EXPECT_EQ(notice(), "Follow the Raddar To Get Exact Location of Hastage!");
    EXPECT_TRUE(shown("UI/Notification"));
    EXPECT_TRUE(shown("UI/TimerPanel"));
    EXPECT_NEAR(timer().timeLeft, 30.0f, 0.03f);
    run(10.0f);
    // The wider tolerance allows for rounding added up over 500 frames.
    EXPECT_NEAR(timer().timeLeft, 20.0f, 0.1f);
    // Nothing has changed in the counters, yet the call puts the countdown back from 20 to 30
    // seconds.
    notifications().ShowGamePlayNotification();
    EXPECT_NEAR(timer().timeLeft, 30.0f, 0.03f);
}

TEST_F(Notifications, MissionFourShowsTheFirstTaskWithoutCountdownThenTheSecondWithIt) {
    startMission(4, {.totalEnemies = 4, .taskTotal = 2});
    // Shown by hand first, so that finding it hidden proves the first task's notification closed
    // it.
    at("UI/TimerPanel")->setActive(true);
    killAll();
    EXPECT_EQ(notice(), "FIND RPG ROCKET LAUNCHER TO DESTROY ENEMY TANK");
    EXPECT_FALSE(shown("UI/TimerPanel"));
    EXPECT_TRUE(timer().stop);
    // One task is left now, which selects the second text and its 60 seconds.
    counter().TaskDec();
    EXPECT_EQ(notice(), "FIND ARMY TANK & DESTROY IT WITH ROCKET LAUNCHER WITHIN TIME");
    EXPECT_TRUE(shown("UI/TimerPanel"));
    EXPECT_FALSE(timer().stop);
    EXPECT_NEAR(timer().timeLeft, 60.0f, 0.03f);
    // The last task fades the panel in with the text it had.
    counter().TaskDec();
    EXPECT_EQ(notice(), "FIND ARMY TANK & DESTROY IT WITH ROCKET LAUNCHER WITHIN TIME");
    EXPECT_TRUE(shown("UI/Notification"));
}

TEST_F(Notifications, MissionSevenLeavesTheCountdownPanelAndKeepsTheTextWhenNoRowMatches) {
    startMission(7, {.totalEnemies = 8, .taskTotal = 2});
    // Unlike mission 4, this text leaves the countdown panel as it was, so the panel shown by hand
    // stays visible.
    at("UI/TimerPanel")->setActive(true);
    killAll();
    EXPECT_EQ(notice(), "Find Secret Documnets in Radar");
    EXPECT_TRUE(shown("UI/TimerPanel"));
    EXPECT_TRUE(timer().stop);

    startMission(7, {.totalEnemies = 8, .taskTotal = 2});
    // Seven enemies and one task left match no row, so the label keeps the scene's text while the
    // panel still fades in.
    counter().EnemyDec();
    counter().TaskLeft = 1;
    notifications().ShowGamePlayNotification();
    EXPECT_EQ(notice(), "scene text");
    EXPECT_TRUE(shown("UI/Notification"));
    EXPECT_TRUE(animator().getBool("FadeIN"));
    EXPECT_TRUE(timer().stop);
}

TEST_F(Notifications, EachMissionTextIsShownAsWritten) {
    struct Case {
        int mission, enemiesLeft, tasksLeft;
        const char* text;
    };
    // Texts are compared to the letter, spelling included. Mission 1 gets its text with two
    // enemies still alive, and missions 0 and 11 have no rows, so the scene's text remains.
    for (const Case& c : {
             Case{1, 2, 1, "Hi, Look in Radar & Find SMG_ GUN Before TimeOut !"},
             Case{2, 0, 1, "Follow the Radar and  Secret Docs before time up"},
             Case{5, 0, 2, "FOLLOW THE RADAR AND FIND REMOTE CONTROLE BOMB"},
             Case{5, 0, 1, "LOCAT ARMY TANK ON RADAR, PLANT BOMB ON IT & DESTROY IT WITHIN TIME"},
             Case{6, 0, 2, "LOCAT HOSTAGE & HELP HIM TO ESCAPE OUT"},
             Case{6, 0, 1, "Lead THIS HOSTAGE TO HELICOPTER Before Time Out"},
             Case{7, 0, 1, "Follow the Radar and escape on helicopter !"},
             Case{8, 0, 2, "Hi, change Weapon To Remote Control Bomb & Plant it on Enemy Tank"},
             Case{8, 0, 1,
                  "Follow the Radar and escape on helicopter , Some Enemies are Still there becarefull !"},
             Case{9, 0, 2,
                  "Hi, Change Your Weapon To Rocket Launcher and Fire Amunation Room Showing In Radar !"},
             Case{9, 0, 1, "Hi, Good Job escape out on The Helicopter Before Time Out !"},
             Case{10, 0, 2, "Follow the Radar and Explode Tank !"},
             Case{10, 0, 1, "Follow the Radar and escape on helicopter !"},
             Case{0, 0, 1, "scene text"},
             Case{11, 0, 1, "scene text"},
         }) {
        startMission(c.mission);
        // Written directly rather than through EnemyDec and TaskDec, so that no notification comes
        // before the explicit call.
        counter().EnemiesLeft = c.enemiesLeft;
        counter().TaskLeft = c.tasksLeft;
        notifications().ShowGamePlayNotification();
        EXPECT_EQ(notice(), c.text) << "mission " << c.mission;
        EXPECT_TRUE(shown("UI/Notification")) << "mission " << c.mission;
    }
}

TEST_F(Notifications, FadesThroughTheAnimatorBools) {
    startMission(1);
    notifications().FadIn();
    EXPECT_TRUE(animator().getBool("Play"));
    EXPECT_TRUE(animator().getBool("FadeIN"));
    EXPECT_FALSE(animator().getBool("Fadeout"));
    notifications().HideGamePlayNotification();
    // "Play" stays set for both directions; the other two bools swap to choose the fade.
    EXPECT_TRUE(animator().getBool("Play"));
    EXPECT_FALSE(animator().getBool("FadeIN"));
    EXPECT_TRUE(animator().getBool("Fadeout"));
    EXPECT_FALSE(shown("UI/Notification"));
}

// The first call at 0 s is due to hide the panel at 5 s, and the second at 3 s does not cancel
// that. The checks at 4.96 s and 5.02 s bracket the moment, so the second text is gone after about
// two seconds.
TEST_F(Notifications, RuntimeTextStaysFiveSecondsFromEachCall) {
    startMission(1);
    RuntimeNotification& runtime = *RuntimeNotification::share;
    runtime.ShowRunTimeNotification("first");
    EXPECT_EQ(notice(), "first");
    EXPECT_TRUE(shown("UI/Notification"));
    run(3.0f);
    runtime.ShowRunTimeNotification("second");
    EXPECT_EQ(notice(), "second");
    run(1.96f);
    EXPECT_TRUE(shown("UI/Notification"));
    // The first call hides the panel five seconds after it, over the second call's text.
    run(0.06f);
    EXPECT_FALSE(shown("UI/Notification"));
    EXPECT_TRUE(animator().getBool("Fadeout"));
}

} // namespace
