// A panel slides between the places its animator's states name.
#include "host/anim/StateSlide.h"
#include "host/anim/RegisterAnim.h"
#include "host/core/Engine.h"
#include "host/core/SceneManager.h"
#include "host/core/SceneObject.h"
#include "host/ui/RegisterUi.h"
#include "tests/support/TestContent.h"

#include <gtest/gtest.h>

namespace {

// Loads a one-panel scene, flips an animator parameter and checks the rectangle StateSlide leaves
// as game time passes. The slide shifts the offsets the scene file gave by an amount that depends
// on the animator's state, so the expected values are worked out from those offsets. One frame
// runs before the first reading so that the starting state has been applied.
TEST(StateSlide, StartsAtItsStatesPlaceThenEasesToEachNewStatesPlaceInGameTime) {
    host::registerAnimClasses();
    host::registerUiClasses();
    testing_support::TestContent content;
    content.buildList({"garage"});
    content.scene("garage", R"({"objects": [
      {"name": "Panel", "components": [
        {"type": "UiRect", "fields": {"offsetMin": [-430, -210], "offsetMax": [-10, 230]}},
        {"type": "Animator", "fields": {"states": ["shown", "hidden"], "defaultState": "hidden",
          "parameters": [{"name": "out"}, {"name": "in"}],
          "transitions": [{"to": "shown", "parameter": "out"}, {"to": "hidden", "parameter": "in"}]}},
        {"type": "StateSlide", "fields": {"slides": [{"state": "hidden", "offset": [440, 0]}], "duration": 0.5}}]}
    ]})");
    host::Engine engine{{content.root().string(), nullptr}};
    ASSERT_TRUE(engine.scenes().loadSceneNow("garage"));
    engine.frame(1.0f / 60);
    host::SceneObject& panel = *engine.find("Panel");
    auto* rect = panel.getComponent<host::UiRect>();
    auto* slide = panel.getComponent<host::StateSlide>();
    // The scene's offsets plus the hidden state's 440 in x: -430 + 440 = 10 and -10 + 440 = 430,
    // with y unchanged.
    EXPECT_EQ(rect->offsetMin, glm::vec2(10, -210)) << "the starting state's place, at once";
    EXPECT_EQ(rect->offsetMax, glm::vec2(430, 230));

    panel.getComponent<host::Animator>()->setBool("out", true);
    // Half of the 0.5 s duration, so the shift must lie strictly between 440 and 0.
    engine.runSeconds(0.25f);
    EXPECT_GT(slide->shift().x, 0);
    EXPECT_LT(slide->shift().x, 440);
    engine.setTimeScale(0);
    const float held = slide->shift().x;
    engine.runSeconds(1);
    EXPECT_EQ(slide->shift().x, held) << "a paused game holds the slide";
    engine.setTimeScale(1);
    engine.runSeconds(0.5f);
    // No slide entry names the shown state, so its shift is zero.
    EXPECT_EQ(rect->offsetMin, glm::vec2(-430, -210)) << "shown: where the scene put it";
    EXPECT_EQ(rect->offsetMax, glm::vec2(-10, 230));
}

} // namespace
