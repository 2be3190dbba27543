// The level scene as data, before anything runs: fifteen levels, each with its start marker, its
// content, its time limit and a route the autopilot can follow, and every button a route taps
// present in the scene.
#include "tests/content/ShippedContent.h"

#include "app/AutopilotRoute.h"
#include "game/progress/GameManager.h"
#include "game/progress/PlayerPositionManager.h"
#include "game/progress/gameEmpire.h"
#include "host/core/Asset.h"
#include "host/core/LoadContext.h"
#include "host/core/SceneManager.h"
#include "host/core/SceneObject.h"
#include "host/ui/Button.h"

namespace {

using content_test::ShippedContent;

constexpr std::size_t kLevels = 15;

TEST_F(ShippedContent, EveryLevelHasAStartMarkerContentATimeLimitAndARoute) {
    // The capture starts before the scene loads, so the count at the end of the test takes in
    // warnings from the load, from reading the level data and from the loop.
    host::LogCapture capture;
    ASSERT_TRUE(engine.scenes().loadSceneNow("level")) << content_test::warningsAndErrors(capture);
    const auto* placement = engine.findComponent<PlayerPositionManager>();
    const auto* controller = engine.findComponent<GameManager>();
    ASSERT_NE(placement, nullptr);
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->howManyLevels, static_cast<int>(kLevels));
    ASSERT_EQ(placement->playerPositions.size(), kLevels);
    ASSERT_EQ(placement->levelItems.size(), kLevels);

    host::LoadContext ctx(&engine.assets(), "data/gameEmpire.json");
    const auto data = engine.assets().load<gameEmpire>("gameEmpire", ctx, "");
    ASSERT_TRUE(data) << ctx.summary();
    // The two placement lists must hold exactly kLevels entries, but the time list needs only at
    // least that many. These size checks come before the loop because it indexes all three lists
    // without further bounds checks.
    ASSERT_GE(data->levelTimes.size(), kLevels);

    for (std::size_t level = 0; level < kLevels; ++level) {
        SCOPED_TRACE("level index " + std::to_string(level));
        EXPECT_NE(placement->playerPositions[level].get(), nullptr) << "no start marker";
        EXPECT_GE(data->levelTimes[level], 30) << "no real time limit";
        const host::SceneObject* content = placement->levelItems[level].get();
        ASSERT_NE(content, nullptr) << "no content";
        // Each pair is compared once: level index 3 is checked against 0, 1 and 2, and index 0
        // against nothing.
        for (std::size_t other = 0; other < level; ++other)
            EXPECT_NE(placement->levelItems[other].get(), content) << "shares its content with " << other;

        const auto* route = content->getComponentInChildren<app::AutopilotRoute>(true);
        ASSERT_NE(route, nullptr) << "no route in '" << content->path() << "'";
        // The route stores the 0-based index, so the route under level 5's content must say 4.
        EXPECT_EQ(route->level, static_cast<int>(level));
        int points = 0;
        for (std::size_t s = 0; s < route->steps.size(); ++s) {
            const app::RouteStep& step = route->steps[s];
            if (step.point) ++points;
            // A step without a button path has nothing to look up, but its point has already been
            // counted above.
            if (step.click.empty()) continue;
            const host::SceneObject* target = engine.findPath(step.click);
            // The pointer is tested first, so a path that finds no object is reported as a failure
            // instead of being dereferenced.
            EXPECT_TRUE(target && target->getComponent<host::Button>())
                << "step " << s << " taps '" << step.click << "', which is not a button";
        }
        EXPECT_GE(points, 2) << "the route hardly drives anywhere";
    }
    EXPECT_EQ(capture.countAtLeast(host::LogLevel::Warning), 0u) << content_test::warningsAndErrors(capture);
}

} // namespace
