// Each level played through as a player reaches it (LevelFixture): the autopilot drives the
// level's route through the same driver input and buttons a player has. The level must complete
// inside its time limit, pay exactly 1000 and open the next level, with nothing in the log at
// warning level or above.
#include "tests/content/LevelFixture.h"

#include "app/Autopilot.h"
#include "game/garage/bodies.h"
#include "game/missions/EuroTruckJoint.h"
#include "game/missions/resetPlayer.h"
#include "game/progress/PlayerPositionManager.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/TimeManager.h"
#include "game/truck/TruckSwitchManager.h"
#include "host/core/SceneManager.h"
#include "host/core/SceneObject.h"

#include <string>

namespace {

const char* const kComplete = "LevelCanvas/Complete";

class LevelPlay : public content_test::LevelFixture, public ::testing::WithParamInterface<int> {};

TEST_P(LevelPlay, TheAutopilotCompletesTheLevelInTimeForItsCashAndTheNextLevel) {
    const int level = GetParam(); // 1-based, as on the card
    const int index = level - 1;
    host::LogCapture capture;
    ASSERT_TRUE(openLevel(level));
    ASSERT_EQ(PlayerPositionManager::currentLevel, index);

    const int limit = timeLimit(index);
    app::Autopilot pilot(engine, index, kDelta);
    int frames = 0;
    for (; frames < (limit + 20) * 60 && !shown(kComplete); ++frames) {
        pilot.beforeFrame();
        engine.frame(kDelta);
        ASSERT_FALSE(shown("LevelCanvas/Failed")) << "failed at " << pilot.progress();
        ASSERT_FALSE(shown("LevelCanvas/TimesUp")) << "out of time at " << pilot.progress();
    }
    ASSERT_TRUE(shown(kComplete)) << "not complete after " << frames << " frames, at " << pilot.progress();
    EXPECT_GT(TimeManager::maxTime, 0.0f) << "completed with no time left of " << limit << " s";
    EXPECT_EQ(PrefKeys::get(*prefs, PrefKeys::PLAYER_CASH), kStartCash + 1000);
    for (std::size_t flag = static_cast<std::size_t>(index); flag < PrefKeys::levelUnlockFlags.size(); ++flag)
        EXPECT_EQ(PrefKeys::get(*prefs, PrefKeys::levelUnlockFlags[flag]),
                  flag == static_cast<std::size_t>(index) ? 1 : 0)
            << PrefKeys::levelUnlockFlags[flag].name;
    // Bus levels end only with every rider carried: none waits ("pick"), sits ("drop") or is
    // still walking off ("change"); cargo that fell off is retagged "change" too.
    for (const char* rider : {"pick", "drop", "change"})
        EXPECT_EQ(engine.findWithTag(rider), nullptr) << "a passenger tagged " << rider << " is left";
    const host::SceneObject* pickup = engine.findPath("Levels/Level" + std::to_string(level) + "/Nitro");
    ASSERT_NE(pickup, nullptr);
    EXPECT_FALSE(pickup->activeSelf()) << "the route passes its nitro pickup by";
    if (engine.findPath("Levels/Level" + std::to_string(level) + "/Transformer")) {
        const auto* body = engine.findPath("PlayerHolder/Truck")->getComponent<bodies>();
        ASSERT_NE(body, nullptr);
        EXPECT_NE(body->index, TruckSwitchManager::SELECTED_TRUCK)
            << "the transformer point left the truck's body";
    }
    const auto* reset = engine.findComponent<resetPlayer>();
    ASSERT_NE(reset, nullptr);
    EXPECT_NE(reset->currentCheckPoint.get(), nullptr) << "the route passes no checkpoint";
    // A level with a trailer completes only with the trailer on the hook.
    if (const EuroTruckJoint* hitch = EuroTruckJoint::instance.get()) {
        EXPECT_TRUE(hitch->attached) << "completed with the trailer left behind";
    }
    EXPECT_EQ(shown("LevelCanvas/Complete/Window/Next"), level < 15);
    EXPECT_EQ(shown("LevelCanvas/Complete/Window/Congo"), level == 15);
    EXPECT_EQ(capture.countAtLeast(host::LogLevel::Warning), 0u) << content_test::warningsAndErrors(capture);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelPlay, ::testing::Range(1, 16),
                         [](const auto& test) { return "Level" + std::to_string(test.param); });

} // namespace
