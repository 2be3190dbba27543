// The on-screen steering controls follow the vehicle package's mobile input mode.
#include "host/input/MobileControlsSwitch.h"
#include "host/core/SceneObject.h"
#include "host/vehicle/VehicleSettings.h"
#include "tests/host/input/MenuFixture.h"

#include <gtest/gtest.h>

namespace {

// Drives a switch component by writing the vehicle settings' mode from outside, running one frame
// per case and reading the active flag of each of three sibling groups. The scene starts with
// buttons and wheel both active, so the very first frame already has to turn the wheel off.
TEST(MobileControlsSwitch, ShowsOnlyTheGroupOfTheCurrentModeAndFollowsEveryChange) {
    menu_fixture::registerClasses();
    testing_support::TestContent content;
    content.buildList({"level"});
    content.scene("level", R"({"objects": [
      {"name": "Hud", "components": [{"type": "MobileControlsSwitch",
        "fields": {"touchButtons": "Hud/Buttons", "steeringWheel": "Hud/Wheel", "tilt": "Hud/TiltHint"}}],
       "children": [{"name": "Buttons"}, {"name": "Wheel"}, {"name": "TiltHint", "active": false}]}
    ]})");
    host::Engine engine{{content.root().string(), nullptr}};
    auto& vehicles = host::VehicleSettings::of(engine);
    ASSERT_TRUE(engine.scenes().loadSceneNow("level"));

    struct Case {
        host::MobileInputMode mode;
        bool buttons, wheel, tilt;
    };
    // The last row repeats the first, so a group hidden by an earlier change has to come back.
    const Case cases[] = {{host::MobileInputMode::TouchButtons, true, false, false},
                          {host::MobileInputMode::SteeringWheel, false, true, false},
                          {host::MobileInputMode::Tilt, false, false, true},
                          {host::MobileInputMode::TouchButtons, true, false, false}};
    for (const Case& c : cases) {
        vehicles.mobileInputMode = c.mode;
        engine.frame(1.0f / 60);
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Two of the three groups are off in each case, so the path lookup has to find inactive
        // objects too: its result is dereferenced at once.
        EXPECT_EQ(engine.findPath("Hud/Buttons")->activeSelf(), c.buttons);
        EXPECT_EQ(engine.findPath("Hud/Wheel")->activeSelf(), c.wheel);
        EXPECT_EQ(engine.findPath("Hud/TiltHint")->activeSelf(), c.tilt);
    }
}

} // namespace
