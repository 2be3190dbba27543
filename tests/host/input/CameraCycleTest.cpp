// The camera key steps through a level's cameras.
#include "host/input/CameraCycle.h"
#include "host/anim/RegisterAnim.h"
#include "host/core/SceneObject.h"
#include "host/input/InputModule.h"
#include "tests/host/input/MenuFixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

TEST(CameraCycle, EachPressOfTheCameraKeyEnablesTheNextCameraOnly) {
    // Classes have to be registered before the scene loads, because the JSON refers to component
    // types by name.
    menu_fixture::registerClasses();
    host::registerAnimClasses();
    testing_support::TestContent content;
    content.buildList({"level"});
    content.scene("level", R"({"objects": [
      {"name": "Chase", "components": [{"type": "Camera"}]},
      {"name": "Hood", "components": [{"type": "Camera", "enabled": false}]},
      {"name": "Views", "components": [{"type": "CameraCycle", "fields": {"cameras": ["Chase", "Hood"]}}]}
    ]})");
    host::Engine engine{{content.root().string(), nullptr}};
    // The module must be in place before the frames run, since the test injects key states through
    // it.
    auto& input = engine.addModule(std::make_unique<host::InputModule>(engine));
    ASSERT_TRUE(engine.scenes().loadSceneNow("level"));
    engine.runFrames(2);
    // This pointer belongs to the loaded scene, so it is valid only while "level" stays loaded.
    auto* cycle = engine.find("Views")->getComponent<host::CameraCycle>();
    EXPECT_EQ(cycle->current(), 0);
    // The first press moves from camera 0 to 1, the round without a press stays at 1, and the
    // second press wraps round the two cameras to 0.
    const std::vector<int> expected{1, 1, 0};
    std::vector<int> seen;
    for (bool press : {true, false, true}) {
        input.state().setKey(SDL_SCANCODE_C, press);
        engine.frame(1.0f / 60);
        // Releasing the key for a whole frame makes the next press a new one rather than a
        // continued hold.
        input.state().setKey(SDL_SCANCODE_C, false);
        engine.frame(1.0f / 60);
        seen.push_back(cycle->current());
    }
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(engine.find("Chase")->getComponent<host::Camera>()->enabled() &&
                 engine.find("Hood")->getComponent<host::Camera>()->enabled());
}

} // namespace
