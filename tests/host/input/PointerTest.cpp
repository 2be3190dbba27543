// Taps reach the topmost interactable control; drags steer the wheel, swipe pages.
#include "host/core/SceneObject.h"
#include "host/input/InputModule.h"
#include "host/input/SteeringWheel.h"
#include "host/input/TouchControl.h"
#include "host/ui/Button.h"
#include "host/ui/Dropdown.h"
#include "host/ui/PagedScroller.h"
#include "host/ui/Slider.h"
#include "host/vehicle/VehicleSettings.h"
#include "tests/host/input/MenuFixture.h"

#include <gtest/gtest.h>

namespace {

using menu_fixture::screenPoint;

// Feeds raw pointer, mouse and accelerometer state into an input module and checks what comes out
// at the far end: recorded button operations, widget values, or the steer and throttle in the
// vehicle settings. Each test loads one scene, changes the input state and runs a frame before it
// checks the result. Scene rects count y upwards while the input state counts it downwards, so
// touch positions go through screenPoint.
class Pointer : public ::testing::Test {
protected:
    void SetUp() override {
        menu_fixture::registerClasses();
        input = &engine.addModule(std::make_unique<host::InputModule>(engine));
        vehicles = &host::VehicleSettings::of(engine);
    }
    void load(const char* scene) {
        content.buildList({"menu"});
        content.scene("menu", scene);
        ASSERT_TRUE(engine.scenes().loadSceneNow("menu"));
        engine.runFrames(1);
    }
    void tap(glm::vec2 at) {
        // Press and release fall in separate frames, so the press is processed before the release
        // arrives.
        input->state().pointerDown(-1, at);
        engine.frame(1.0f / 60);
        input->state().pointerUp(-1, at);
        engine.frame(1.0f / 60);
    }
    // Hands out the live list, so a test can clear it between taps. It needs a scene with a Menu
    // object carrying the recorder; controlsScene has none.
    std::vector<std::string>& calls() {
        return engine.find("Menu")->getComponent<menu_fixture::TapRecorder>()->calls;
    }

    // Must stay above engine, whose initialiser reads content.root(): members are built in
    // declaration order.
    testing_support::TestContent content;
    host::Engine engine{{content.root().string(), nullptr}};
    host::InputModule* input = nullptr;
    host::VehicleSettings* vehicles = nullptr;
};

TEST_F(Pointer, ATapCallsTheOperationOfTheTopmostInteractableButtonOnly) {
    load(menu_fixture::menuScene);
    struct Case {
        const char* what;
        glm::vec2 at;
        std::vector<std::string> expected;
    };
    // Play spans x 490 to 790 and y 350 to 450, so (640, 400) is its centre. (1000, 140) is the
    // centre of Covered but also lies in Panel, 850 to 1200 by 50 to 250, which comes later among
    // the siblings.
    const Case cases[] = {
        {"the label inside the button presses the button", screenPoint(640, 400), {"play"}},
        {"a button that is not interactable does nothing", screenPoint(200, 140), {}},
        {"a button under a panel: the panel takes the tap", screenPoint(1000, 140), {}},
        {"the background is no button", screenPoint(40, 600), {}},
    };
    for (const Case& c : cases) {
        // The scene stays loaded for all cases, so the first case's call would otherwise show up
        // in the next.
        calls().clear();
        tap(c.at);
        EXPECT_EQ(calls(), c.expected) << c.what;
    }
}

TEST_F(Pointer, APressThatLeavesTheButtonBeforeReleaseDoesNotClick) {
    load(menu_fixture::menuScene);
    input->state().pointerDown(-1, screenPoint(640, 400));
    engine.frame(1.0f / 60);
    EXPECT_TRUE(input->pointer().isPressed(*engine.findPath("Canvas/Play")->getComponent<host::Button>()));
    input->state().pointerMove(-1, screenPoint(40, 600));
    input->state().pointerUp(-1, screenPoint(40, 600));
    engine.frame(1.0f / 60);
    EXPECT_TRUE(calls().empty());
}

// Wheel is 200 pixels square around (200, 200), and its 90 degree maximum makes a quarter turn
// full lock.
constexpr const char* controlsScene = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Wheel", "components": [
        {"type": "UiRect", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "offsetMin": [100, 100], "offsetMax": [300, 300]}},
        {"type": "Image"}, {"type": "SteeringWheel", "fields": {"maximumSteeringAngle": 90, "returnSpeed": 180}}]},
    {"name": "Gas", "components": [
        {"type": "UiRect", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "offsetMin": [1100, 100], "offsetMax": [1200, 300]}},
        {"type": "Image"}, {"type": "TouchControl", "fields": {"action": "Throttle"}}]},
    {"name": "Left", "components": [
        {"type": "UiRect", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "offsetMin": [400, 100], "offsetMax": [500, 200]}},
        {"type": "Image"}, {"type": "TouchControl", "fields": {"action": "Left"}}]}
  ]}]})";

TEST_F(Pointer, DraggingTheWheelSteersAndItReturnsToTheCentreWhenLetGo) {
    load(controlsScene);
    vehicles->mobileInputMode = host::MobileInputMode::SteeringWheel;
    // Grab at the top of the wheel (centre 200,200) and drag a quarter turn clockwise.
    input->state().pointerDown(-1, screenPoint(200, 290));
    engine.frame(1.0f / 60);
    // Nine moves of 10 degrees on a circle of radius 90: the angle goes from 80 down to 0, ending
    // at (290, 200).
    for (int i = 1; i <= 9; ++i) {
        const float a = glm::radians(90.0f - 10.0f * static_cast<float>(i));
        input->state().pointerMove(-1, screenPoint(200 + 90 * std::cos(a), 200 + 90 * std::sin(a)));
        engine.frame(1.0f / 60);
    }
    EXPECT_NEAR(input->drive().steer, 1.0f, 1e-3f);
    EXPECT_NEAR(vehicles->input.steer, 1.0f, 1e-3f) << "the active vehicle reads what the wheel says";
    input->state().pointerUp(-1, screenPoint(290, 200));
    // Returning 90 degrees at 180 a second takes half a second, or 30 frames at 60 a second. The
    // checks sit on either side: after 20 frames some steer is left, after 40 it is exactly zero.
    engine.runFrames(20);
    EXPECT_GT(input->drive().steer, 0.0f);
    engine.runFrames(20);
    EXPECT_EQ(input->drive().steer, 0.0f);
    // In touch-button mode the wheel steers nothing; the left button does.
    vehicles->mobileInputMode = host::MobileInputMode::TouchButtons;
    // Two pointers are down together, at the centres of Left and Gas, so each control has to keep
    // its own pointer.
    input->state().pointerDown(3, screenPoint(450, 150));
    input->state().pointerDown(4, screenPoint(1150, 200));
    engine.frame(1.0f / 60);
    EXPECT_EQ(input->drive().steer, -1.0f);
    EXPECT_EQ(input->drive().throttle, 1.0f);
    // Lifting pointer 4 may drop only the throttle; pointer 3 still holds Left.
    input->state().pointerUp(4, screenPoint(1150, 200));
    engine.frame(1.0f / 60);
    EXPECT_EQ(input->drive().throttle, 0.0f);
    EXPECT_EQ(input->drive().steer, -1.0f);
}

TEST_F(Pointer, TiltSteersFromTheAccelerometerOrElseTheMouseAcrossTheWindow) {
    load(controlsScene);
    vehicles->mobileInputMode = host::MobileInputMode::Tilt;
    // Three quarters across is x 960, 320 pixels right of the centre out of a half width of 640:
    // steer 0.5.
    input->state().setMousePosition({1280 * 0.75f, 360});
    engine.frame(1.0f / 60);
    EXPECT_NEAR(input->drive().steer, 0.5f, 1e-4f);
    // 15 degrees of roll is half of the default full tilt.
    const float roll = glm::radians(-15.0f);
    // The mouse still sits where it gave +0.5, so a negative result shows that the accelerometer
    // takes precedence.
    input->state().setAccelerometer(glm::vec3(9.81f * std::sin(roll), 9.81f * std::cos(roll), 0));
    engine.frame(1.0f / 60);
    EXPECT_NEAR(input->drive().steer, -0.5f, 1e-3f);
}

// Both pages fill the canvas and record different names, so the recorded call tells which page
// took the tap.
constexpr const char* pagesScene = R"({"objects": [
  {"name": "Menu", "components": [{"type": "TapRecorder"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Pages", "components": [
        {"type": "UiRect", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 0], "offsetMax": [0, 0]}},
        {"type": "PagedScroller", "fields": {"transitionSeconds": 0}}],
     "children": [
       {"name": "P0", "components": [
          {"type": "UiRect", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 0], "offsetMax": [0, 0]}},
          {"type": "Image"}, {"type": "Button", "fields": {"onClick": [{"target": "Menu", "method": "play"}]}}]},
       {"name": "P1", "components": [
          {"type": "UiRect", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 0], "offsetMax": [0, 0]}},
          {"type": "Image"}, {"type": "Button", "fields": {"onClick": [{"target": "Menu", "method": "locked"}]}}]}]}
  ]}]})";

TEST_F(Pointer, ASwipeTurnsThePageWithoutClickingAndTapsReachTheShownPage) {
    load(pagesScene);
    auto* pages = engine.find("Pages")->getComponent<host::PagedScroller>();
    tap(screenPoint(640, 360));
    EXPECT_EQ(calls(), std::vector<std::string>{"play"});
    calls().clear();
    input->state().pointerDown(-1, screenPoint(900, 360));
    engine.frame(1.0f / 60);
    // Eight moves carry the pointer from 900 to 500, 400 pixels to the left. Press and release
    // both lie within the full-canvas button of P0, so only the swipe itself can rule out a click.
    for (float x = 850; x >= 500; x -= 50) {
        input->state().pointerMove(-1, screenPoint(x, 360));
        engine.frame(1.0f / 60);
    }
    input->state().pointerUp(-1, screenPoint(500, 360));
    engine.runFrames(30);
    EXPECT_EQ(pages->currentPage(), 1);
    EXPECT_TRUE(calls().empty());
    tap(screenPoint(640, 360));
    EXPECT_EQ(calls(), std::vector<std::string>{"locked"});
}

TEST_F(Pointer, WhatAScriptHoldsInTheDriverInputStaysUntilItLetsGoAndCombinesWithThePlayer) {
    load(controlsScene);
    vehicles->input.throttle = 1; // a script holds the throttle
    engine.runFrames(3);
    EXPECT_EQ(vehicles->input.throttle, 1);
    // The test sets no input mode, so it relies on the default letting Left steer.
    input->state().pointerDown(3, screenPoint(450, 150)); // the player steers left on screen
    engine.frame(1.0f / 60);
    EXPECT_EQ(vehicles->input.steer, -1);
    EXPECT_EQ(vehicles->input.throttle, 1);
    vehicles->input.throttle = 0; // the script lets go
    // The module must not write back the 1 it saw in earlier frames.
    engine.runFrames(2);
    EXPECT_EQ(vehicles->input.throttle, 0);
    input->state().pointerUp(3, screenPoint(450, 150));
    engine.frame(1.0f / 60);
    EXPECT_EQ(vehicles->input.steer, 0);
}

// Play lies 100 to 150 pixels below Quality's lower edge, exactly where the third row of the open
// list falls.
constexpr const char* settingsScene = R"({"objects": [
  {"name": "Menu", "components": [{"type": "TapRecorder"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Volume", "components": [
        {"type": "UiRect", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "offsetMin": [100, 600], "offsetMax": [500, 640]}},
        {"type": "Image"}, {"type": "Slider", "fields": {"minValue": 0, "maxValue": 10}}]},
    {"name": "Quality", "components": [
        {"type": "UiRect", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "offsetMin": [100, 400], "offsetMax": [400, 450]}},
        {"type": "Image"}, {"type": "Dropdown", "fields": {"options": ["Low", "Medium", "High"]}}]},
    {"name": "Play", "components": [
        {"type": "UiRect", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "offsetMin": [100, 250], "offsetMax": [400, 300]}},
        {"type": "Image"}, {"type": "Button", "fields": {"onClick": [{"target": "Menu", "method": "play"}]}}]}
  ]}]})";

TEST_F(Pointer, SlidersFollowTheDragAndADropdownListTakesTheNextTap) {
    load(settingsScene);
    auto* volume = engine.find("Volume")->getComponent<host::Slider>();
    // 100 pixels into a 400 pixel track is a quarter, and a quarter of 0 to 10 is 2.5.
    input->state().pointerDown(-1, screenPoint(200, 620));
    engine.frame(1.0f / 60);
    EXPECT_FLOAT_EQ(volume->value(), 2.5f);
    input->state().pointerMove(-1, screenPoint(900, 700)); // past the end, and off the track
    engine.frame(1.0f / 60);
    input->state().pointerUp(-1, screenPoint(900, 700));
    engine.frame(1.0f / 60);
    // Unclamped, x 900 would be (900 - 100) / 400 = 2, or a value of 20; the slider stops at its
    // maximum.
    EXPECT_FLOAT_EQ(volume->value(), 10.0f);

    auto* quality = engine.find("Quality")->getComponent<host::Dropdown>();
    tap(screenPoint(250, 425));
    // Stops the test on failure: with the list closed, the next tap would land on Play instead.
    ASSERT_EQ(input->pointer().openDropdown(), quality);
    // The list hangs below the box in rows of its height: "High" is the third, 250..300 down.
    tap(screenPoint(250, 275));
    EXPECT_EQ(quality->value(), 2);
    EXPECT_EQ(input->pointer().openDropdown(), nullptr);
    EXPECT_TRUE(calls().empty()) << "the Play button under the list never saw the tap";
    tap(screenPoint(250, 425));
    tap(screenPoint(900, 100)); // anywhere else closes the list
    EXPECT_EQ(input->pointer().openDropdown(), nullptr);
    EXPECT_EQ(quality->value(), 2);
}

} // namespace
