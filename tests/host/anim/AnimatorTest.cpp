// Animator parameters drive state transitions; states play by name.
#include "host/anim/Animator.h"
#include "host/anim/RegisterAnim.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneManager.h"
#include "host/core/SceneObject.h"
#include "tests/support/TestContent.h"

#include <gtest/gtest.h>

namespace {

// The scene is loaded anew for each test, so parameter and state changes do not carry over.
class Animators : public ::testing::Test {
protected:
    // Classes are registered first because the scene data names its components by type, and the
    // scene is put in the build list before it is loaded by name.
    void SetUp() override {
        host::registerAnimClasses();
        content.buildList({"bus"});
        // A door that opens and closes on its two bools, as the bus doors do.
        content.scene("bus", R"({"objects": [
          {"name": "Door", "components": [{"type": "Animator", "fields": {
            "states": ["closed", "opening", "closing"],
            "parameters": [{"name": "open"}, {"name": "close", "defaultBool": true}],
            "transitions": [{"from": "closed", "to": "opening", "parameter": "open", "value": true},
                            {"from": "", "to": "closing", "parameter": "close", "value": true},
                            {"from": "closing", "to": "closed", "parameter": "close", "value": false}]}}]},
          {"name": "Sleeping", "active": false, "components": [{"type": "Animator", "fields": {
            "states": ["idle"], "parameters": [{"name": "Play"}]}}]}
        ]})");
        ASSERT_TRUE(engine.scenes().loadSceneNow("bus"));
    }
    // Looks the door up on each call and dereferences the result, so it may be used only while the
    // scene is loaded.
    host::Animator& door() { return *engine.find("Door")->getComponent<host::Animator>(); }
    // Declared before the engine, which takes its root path while being constructed.
    testing_support::TestContent content;
    host::Engine engine{{content.root().string(), nullptr}};
};

TEST_F(Animators, BoolParametersDriveTransitionsOncePerFrame) {
    EXPECT_EQ(door().currentState(), "closed");
    EXPECT_TRUE(door().getBool("close"));
    engine.frame(1.0f / 60);
    // No frame has run before this one: the door starts in the first listed state, and the empty
    // "from" lets the transition leave it.
    EXPECT_EQ(door().currentState(), "closing") << "any-state transition on the default true";

    door().setBool("close", false);
    // Both changes are made before the frame, yet only closing to closed is taken in it; closed to
    // opening has to wait for the next.
    door().setBool("open", true);
    engine.frame(1.0f / 60);
    EXPECT_EQ(door().currentState(), "closed") << "one transition per frame";
    engine.frame(1.0f / 60);
    EXPECT_EQ(door().currentState(), "opening");
    engine.runFrames(5);
    EXPECT_EQ(door().currentState(), "opening") << "no transition leaves opening while close is false";
}

TEST_F(Animators, PlayingAStateEveryFrameHoldsItAndTimeFollowsGameTime) {
    // The close parameter defaults to true, so with the transitions in place the door would be
    // pulled into closing on the first frame.
    door().transitions.clear();
    door().play("opening");
    engine.runFrames(30, 1.0f / 60);
    door().play("opening");
    // Thirty frames of 1/60 s make 0.5 s; a restart by the second play would have put this back to
    // 0.
    EXPECT_NEAR(door().stateTime(), 0.5f, 1e-4) << "playing the current state does not restart it";
    engine.setTimeScale(0);
    engine.runFrames(30);
    EXPECT_NEAR(door().stateTime(), 0.5f, 1e-4);
    // A change of state takes effect at once, even while game time is stopped, and sets the state
    // time to 0.
    door().play("closing");
    EXPECT_EQ(door().currentState(), "closing");
    EXPECT_EQ(door().stateTime(), 0);
}

TEST_F(Animators, UnknownNamesAreReportedOnceAndChangeNothing) {
    host::LogCapture log;
    // Parameter names are case-sensitive: the door has "open", not "Open". The two writes and the
    // read share a single message.
    door().setBool("Open", true);
    door().setBool("Open", true);
    EXPECT_FALSE(door().getBool("Open"));
    door().play("flying");
    EXPECT_EQ(door().currentState(), "closed");
    EXPECT_EQ(log.count("Animator 'Door' has no parameter 'Open'"), 1u);
    EXPECT_EQ(log.count("Animator 'Door' has no state 'flying'"), 1u);
}

TEST_F(Animators, AnInactiveAnimatorCanBeSetAndReadBeforeItWakes) {
    auto* label = engine.findPath("Sleeping")->getComponent<host::Animator>();
    label->setBool("Play", true);
    EXPECT_TRUE(label->getBool("Play"));
    EXPECT_EQ(label->currentState(), "idle");
    // Parameters can also be added in code before the first activation. Waking must not put them
    // back to their defaults, which the reads after the frame check.
    label->addBool("FadeIN");
    label->setBool("FadeIN", true);
    engine.findPath("Sleeping")->setActive(true);
    engine.frame(1.0f / 60);
    EXPECT_TRUE(label->getBool("Play"));
    EXPECT_TRUE(label->getBool("FadeIN"));
}

} // namespace
