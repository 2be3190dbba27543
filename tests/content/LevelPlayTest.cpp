// Each level played through as a player would reach it: the menus come up from the splash, the
// garage hands its first truck on to the level select, the level card is pressed in the level select, and the
// autopilot drives the level's route through the same driver input and buttons a player has. The level must
// complete inside its time limit, pay exactly 1000 and open the next level, with nothing in the log at
// warning level or above.
#include "tests/content/ShippedContent.h"

#include "app/Autopilot.h"
#include "game/missions/EuroTruckJoint.h"
#include "game/missions/resetPlayer.h"
#include "game/progress/PlayerPositionManager.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/TimeManager.h"
#include "game/progress/gameEmpire.h"
#include "host/core/Asset.h"
#include "host/core/LoadContext.h"
#include "host/core/SceneManager.h"
#include "host/core/SceneObject.h"

#include <string>

namespace {

using content_test::ShippedContent;

constexpr float kDelta = 1.0f / 60;
constexpr int kStartCash = 250;

const char* const kComplete = "LevelCanvas/Complete";

class LevelPlay : public ShippedContent, public ::testing::WithParamInterface<int> {
protected:
    int timeLimit(int levelIndex) {
        host::LoadContext ctx(&engine.assets(), "data/gameEmpire.json");
        const auto data = engine.assets().load<gameEmpire>("gameEmpire", ctx, "");
        if (!data || levelIndex >= static_cast<int>(data->levelTimes.size())) {
            ADD_FAILURE() << "no time limit for level index " << levelIndex << ": " << ctx.summary();
            return 0;
        }
        return data->levelTimes[static_cast<std::size_t>(levelIndex)];
    }
    bool shown(const char* path) {
        host::SceneObject* o = engine.findPath(path);
        return o && o->activeInHierarchy();
    }
};

TEST_P(LevelPlay, TheAutopilotCompletesTheLevelInTimeForItsCashAndTheNextLevel) {
    const int level = GetParam(); // 1-based, as on the card
    const int index = level - 1;
    host::LogCapture capture;
    ASSERT_TRUE(engine.scenes().loadSceneNow("splash"));
    ASSERT_TRUE(runUntilScene("startMenu", 6));
    PrefKeys::set(*prefs, PrefKeys::PLAYER_CASH, kStartCash);
    if (level > 1) PrefKeys::set(*prefs, PrefKeys::levelUnlockFlags[static_cast<std::size_t>(level - 2)], 1);

    // Through the garage, which publishes the chosen truck's stats the level tunes the truck by.
    engine.runFrames(2);
    click("MenuCanvas/MainPanel/Play");
    click("MenuCanvas/LevelPanel/Career");
    ASSERT_TRUE(runUntilScene("garage", 1));
    engine.runFrames(2);
    click("GarageCanvas/Play");
    ASSERT_TRUE(runUntilScene("levelSelect", 5));
    engine.runFrames(2);
    const std::string n = std::to_string(level);
    click("LevelCanvas/LevelPager/Page" + n + "/Level" + n);
    ASSERT_TRUE(runUntilScene("level", 10));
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
    for (std::size_t flag = static_cast<std::size_t>(std::max(index, 0));
         flag < PrefKeys::levelUnlockFlags.size(); ++flag)
        EXPECT_EQ(PrefKeys::get(*prefs, PrefKeys::levelUnlockFlags[flag]),
                  flag == static_cast<std::size_t>(index) ? 1 : 0)
            << PrefKeys::levelUnlockFlags[flag].name;
    // Bus levels end only with every rider carried: none waits ("pick"), sits ("drop") or is
    // still walking off ("change"); cargo that fell off is retagged "change" too.
    for (const char* rider : {"pick", "drop", "change"})
        EXPECT_EQ(engine.findWithTag(rider), nullptr) << "a passenger tagged " << rider << " is left";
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
