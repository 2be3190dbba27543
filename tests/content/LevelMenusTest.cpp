// The ways a level run ends other than completing it, and the level's menus, driven through the
// level scene's own buttons: time running out, a failure volume, pausing, and going on or back.
#include "tests/content/LevelFixture.h"

#include "app/Autopilot.h"
#include "game/progress/PlayerPositionManager.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/TimeManager.h"
#include "host/core/SceneManager.h"
#include "host/core/SceneObject.h"
#include "host/physics/Rigidbody.h"

namespace {

class LevelMenus : public content_test::LevelFixture {
protected:
    int cash() { return PrefKeys::get(*prefs, PrefKeys::PLAYER_CASH); }
    // Flag 0 belongs to level 2, so after a run of level n the flag to look at is n - 1.
    int unlocked(int flag) {
        return PrefKeys::get(*prefs, PrefKeys::levelUnlockFlags[static_cast<std::size_t>(flag)]);
    }
};

TEST_F(LevelMenus, StandingStillRunsOutOfTimePaysNothingAndRestartWaitsForTheObjectiveAgain) {
    ASSERT_TRUE(openLevel(1));
    beginRun();
    const int limit = timeLimit(0);
    // With a limit of 60 s the two checks would fall at about 59 s and 60.5 s of the run, one on
    // each side of the end.
    engine.runSeconds(static_cast<float>(limit) - 1);
    EXPECT_FALSE(shown("LevelCanvas/TimesUp")) << "a second is left";
    engine.runSeconds(1.5f);
    ASSERT_TRUE(shown("LevelCanvas/TimesUp"));
    EXPECT_EQ(engine.time().timeScale, 0.0f);
    EXPECT_EQ(cash(), kStartCash);
    EXPECT_EQ(unlocked(0), 0);

    click("LevelCanvas/TimesUp/Window/Restart");
    // The scene being left is also called "level", so its name alone cannot tell the reload from
    // the old scene. The frame lets the restart take effect before the wait begins.
    engine.runFrames(1);
    ASSERT_TRUE(runUntilScene("level"));
    engine.runSeconds(3);
    EXPECT_TRUE(shown("LevelCanvas/Start")) << "the reloaded level waits for its start";
    // maxTime is the time remaining, not a fixed limit. After three seconds without a tap on START
    // it must still hold the full limit.
    EXPECT_FLOAT_EQ(TimeManager::maxTime, static_cast<float>(limit)) << "the countdown stands still";
}

TEST_F(LevelMenus, PauseFreezesTheRunAndResumeGoesOnWhereItStopped) {
    ASSERT_TRUE(openLevel(1));
    beginRun();
    engine.runSeconds(2);
    click("LevelCanvas/Hud/Pause");
    engine.runFrames(1);
    ASSERT_TRUE(shown("LevelCanvas/Pause"));
    EXPECT_EQ(engine.time().timeScale, 0.0f);
    // The remaining time is noted after the pause has taken hold, so five seconds of frames at
    // time scale 0 must leave it unchanged.
    const float left = TimeManager::maxTime;
    engine.runSeconds(5);
    EXPECT_FLOAT_EQ(TimeManager::maxTime, left);
    click("LevelCanvas/Pause/Window/SteeringWheel");
    click("LevelCanvas/Pause/Window/Resume");
    engine.runSeconds(1);
    EXPECT_FALSE(shown("LevelCanvas/Pause"));
    EXPECT_EQ(engine.time().timeScale, 1.0f);
    // One second after Resume the countdown is one second lower. The tolerance of 0.05 s is three
    // frames of 1/60 s.
    EXPECT_NEAR(TimeManager::maxTime, left - 1, 0.05f);
}

TEST_F(LevelMenus, DrivingIntoTheWaterBesideTheRoadFailsTheLevel) {
    ASSERT_TRUE(openLevel(5));
    beginRun();
    host::SceneObject* water = engine.findPath("Levels/Level5/Water");
    host::SceneObject* truck = engine.findPath("PlayerHolder/Truck");
    ASSERT_TRUE(water && truck);
    // Set down just short of the water (7 m to its edge, the truck's tail 3 m behind its centre),
    // facing it, and let the truck roll in; the hand placement clears velocities at the next step.
    const glm::vec3 edge = water->transform().position() + glm::vec3(11, 0, 0);
    // The truck starts 11 m from the water's centre along x. A yaw of -90 turns it towards
    // negative x, the direction of the velocity given below.
    truck->transform().setPosition({edge.x, 0.3f, edge.z});
    truck->transform().setEulerAngles({0, -90, 0});
    engine.runFrames(1);
    EXPECT_FALSE(shown("LevelCanvas/Failed"));
    // The velocity is set after the frame above, because the step following a hand placement would
    // clear it. At 6 m/s the 7 m to the edge take about 1.2 s if the truck keeps its speed, well
    // within the five seconds.
    truck->getComponent<host::Rigidbody>()->setVelocity({-6, 0, 0});
    engine.runSeconds(5);
    ASSERT_TRUE(shown("LevelCanvas/Failed"));
    EXPECT_EQ(cash(), kStartCash);
    // Flag 4 is level 6's, the one that completing level 5 would set.
    EXPECT_EQ(unlocked(4), 0);
    click("LevelCanvas/Failed/Window/Home");
    EXPECT_TRUE(runUntilScene("startMenu", 10));
}

TEST_F(LevelMenus, LogsThatHitTheGroundFailTheLevel) {
    ASSERT_TRUE(openLevel(8));
    beginRun();
    ASSERT_FALSE(engine.findAllWithTag("cargo").empty()) << "level 8 carries logs";
    // The truck rolled onto its roof: the load on top meets the ground first.
    host::SceneObject* truck = engine.findPath("PlayerHolder/Truck");
    ASSERT_NE(truck, nullptr);
    // The truck is lifted 4 m before it is rolled over, which leaves room for the load beneath it
    // and lets it fall.
    truck->transform().setPosition(truck->transform().position() + glm::vec3(0, 4, 0));
    truck->transform().setEulerAngles({0, 0, 180});
    engine.runSeconds(5);
    // Cargo that has come off carries the tag "change" instead of "cargo", so finding one shows
    // that the load really fell.
    EXPECT_FALSE(engine.findAllWithTag("change").empty()) << "no log came off";
    ASSERT_TRUE(shown("LevelCanvas/Failed"));
    EXPECT_FALSE(shown("LevelCanvas/Hud/reset")) << "a reset would leave the fallen load behind";
    EXPECT_EQ(cash(), kStartCash);
}

TEST_F(LevelMenus, NextOnTheCompleteMenuOpensTheFollowingLevel) {
    ASSERT_TRUE(openLevel(1));
    app::Autopilot pilot(engine, 0, kDelta);
    // The loop allows 3600 frames, which is 60 s at kDelta, and stops early once the menu is up.
    // beforeFrame runs ahead of each frame so that the pilot's input is in place when the frame is
    // played.
    for (int frame = 0; frame < 60 * 60 && !shown("LevelCanvas/Complete"); ++frame) {
        pilot.beforeFrame();
        engine.frame(kDelta);
    }
    ASSERT_TRUE(shown("LevelCanvas/Complete"));
    click("LevelCanvas/Complete/Window/Next");
    // As with a restart, the old and the new scene share the name "level", so a frame passes
    // before the wait.
    engine.runFrames(1);
    ASSERT_TRUE(runUntilScene("level"));
    // currentLevel is 0-based, so 1 stands for level 2.
    EXPECT_EQ(PlayerPositionManager::currentLevel, 1);
    engine.runSeconds(1);
    EXPECT_NE(engine.findPath("Levels/Level2"), nullptr);
    EXPECT_EQ(engine.findPath("Levels/Level1"), nullptr);
}

} // namespace
