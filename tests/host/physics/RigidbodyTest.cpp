#include "host/core/Log.h"
#include "tests/host/physics/PhysicsTestSupport.h"

#include <glm/gtc/quaternion.hpp>

namespace {

using Bodies = physicstest::PhysicsFixture;

TEST_F(Bodies, AKinematicBodyStaysWhereItIsAndFallsFromRestWhenReleased) {
    auto& ball = sphereBody("ball", {0, 50, 0}, 0.5f, 1);
    auto* rb = ball.getComponent<host::Rigidbody>();
    steps(25);
    ASSERT_LT(rb->velocity().y, -4.0f);
    rb->isKinematic = true;
    steps(1);
    const glm::vec3 held = ball.transform().position();
    steps(50);
    EXPECT_EQ(ball.transform().position(), held);
    EXPECT_EQ(rb->velocity(), glm::vec3(0.0f));

    rb->isKinematic = false;
    steps(10);
    // From rest: 10 steps of gravity, not the speed it had when it was frozen.
    EXPECT_NEAR(rb->velocity().y, -9.81f * 0.2f, 0.05f);
}

TEST_F(Bodies, ARelativeForceActsAlongTheBodysOwnAxesForOneStep) {
    auto& puck = sphereBody("puck", {0, 10, 0}, 0.5f, 2);
    puck.transform().setEulerAngles({0, 90, 0}); // its forward (+Z) now points along world +X
    auto* rb = puck.getComponent<host::Rigidbody>();
    rb->useGravity = false;
    steps(1);
    rb->addRelativeForce({0, 0, 100});
    steps(1);
    // 100 N on 2 kg for one 0.02 s step: 1 m/s along world +X, and nothing once the step is over.
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-4f);
    EXPECT_NEAR(rb->velocity().z, 0.0f, 1e-4f);
    steps(5);
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-4f);

    rb->addRelativeForce({0, 0, 1}, host::ForceMode::VelocityChange);
    steps(1);
    EXPECT_NEAR(rb->velocity().x, 2.0f, 1e-4f);
}

TEST_F(Bodies, TimeScaleZeroFreezesBodiesAndTheirEvents) {
    auto& ball = sphereBody("ball", {0, 10, 0}, 0.5f, 1);
    auto& zone = triggerBox("zone", {0, 9, 0}, {4, 1, 4});
    record(zone, "T");
    steps(5);
    ASSERT_EQ(physicstest::EventRecorder::log.front(), "T:enter:ball");
    physicstest::EventRecorder::log.clear();
    const glm::vec3 at = ball.transform().position();
    const glm::vec3 v = ball.getComponent<host::Rigidbody>()->velocity();
    engine.setTimeScale(0);
    engine.runFrames(100, 1.0f / 60.0f);
    EXPECT_EQ(ball.transform().position(), at);
    EXPECT_EQ(ball.getComponent<host::Rigidbody>()->velocity(), v);
    EXPECT_TRUE(physicstest::EventRecorder::log.empty());
    engine.setTimeScale(1);
    steps(20);
    EXPECT_LT(ball.transform().position().y, at.y - 1.0f);
    EXPECT_EQ(physicstest::EventRecorder::log.front(), "T:stay:ball");
}

TEST_F(Bodies, APlacementWrittenByHandTeleportsTheBodyAndStopsIt) {
    groundPlane();
    auto& crate = boxBody("crate", {0, 0.5f, 0}, {1, 1, 1}, 10);
    auto* rb = crate.getComponent<host::Rigidbody>();
    steps(2);
    rb->setVelocity({5, 0, 0});
    steps(5);
    crate.transform().setPosition({-20, 0.5f, 3});
    crate.transform().setEulerAngles({0, 45, 0});
    steps(1);
    EXPECT_NEAR(crate.transform().position().x, -20.0f, 0.01f);
    EXPECT_NEAR(crate.transform().position().z, 3.0f, 0.01f);
    EXPECT_NEAR(crate.transform().eulerAngles().y, 45.0f, 0.1f);
    // From 5 m/s to still (a fresh resting contact settles within a few cm/s).
    EXPECT_LT(glm::length(glm::vec2(rb->velocity().x, rb->velocity().z)), 0.1f);
}

TEST_F(Bodies, ADynamicBodyUnderAMovingParentKeepsItsOwnPhysics) {
    auto& holder = engine.createObject("holder");
    auto& ball = sphereBody("ball", {0, 100, 0}, 0.5f, 1);
    ball.setParent(&holder);
    steps(10);
    const float y = ball.transform().position().y;
    holder.transform().setPosition({50, 0, 0}); // the parent moves; the body does not follow it
    steps(1);
    EXPECT_NEAR(ball.transform().position().x, 0.0f, 1e-3f);
    EXPECT_LT(ball.transform().position().y, y);
    EXPECT_LT(ball.getComponent<host::Rigidbody>()->velocity().y, -1.9f);
}

TEST_F(Bodies, ACentreOfMassChangeKeepsTheObjectInPlaceAndChangesHowItTips) {
    groundPlane();
    // A tall box balanced on its edge falls towards the side its centre of mass is on.
    auto& slab = boxBody("slab", {0, 2, 0}, {0.2f, 4, 1}, 10);
    auto* rb = slab.getComponent<host::Rigidbody>();
    steps(1);
    rb->centerOfMass = {0.3f, 0, 0};
    steps(1);
    EXPECT_NEAR(slab.transform().position().x, 0.0f, 1e-3f);
    steps(150);
    EXPECT_GT(slab.transform().position().x, 0.5f);
}

TEST_F(Bodies, ABadMassIsReportedAndThePreviousOneKept) {
    auto& ball = sphereBody("ball", {0, 10, 0}, 0.5f, 3);
    steps(1);
    host::LogCapture log;
    auto* rb = ball.getComponent<host::Rigidbody>();
    rb->mass = 0;
    steps(3);
    EXPECT_EQ(log.count("Rigidbody on 'ball': mass must be a finite number above 0"), 1u);
    EXPECT_EQ(rb->mass, 3.0f);
}

TEST_F(Bodies, AStaticColliderMovedByHandPushesAsItGoes) {
    groundPlane();
    auto& crate = boxBody("crate", {0, 0.5f, 0}, {1, 1, 1}, 10);
    auto& wall = boxBody("wall", {5, 1, 0}, {1, 2, 4}, 0);
    steps(20);
    wall.transform().setPosition({-5, 1, 0}); // jumps through: a static collider is just moved
    steps(2);
    EXPECT_NEAR(crate.transform().position().x, 0.0f, 0.01f);
    // A wall placed where the crate is separates them.
    wall.transform().setPosition({0.4f, 1, 0});
    steps(30);
    EXPECT_LT(crate.transform().position().x, -0.4f);
}

TEST_F(Bodies, ALongStillStaticColliderMovedByHandIsFollowedWithinAFewSteps) {
    auto& ball = sphereBody("ball", {0, 3, 0}, 0.5f, 1);
    auto& shelf = boxBody("shelf", {0, 0.5f, 0}, {4, 1, 4}, 0);
    steps(300); // long still: the shelf is looked at only every 8th step, the ball sleeps
    ASSERT_NEAR(ball.transform().position().y, 1.5f, 0.02f);
    ASSERT_TRUE(ball.getComponent<host::Rigidbody>()->isSleeping());
    shelf.transform().setPosition({0, -0.5f, 0});
    int late = 0;
    while (ball.getComponent<host::Rigidbody>()->velocity().y > -0.01f && late < 20) {
        steps(1);
        ++late;
    }
    EXPECT_LE(late, 8); // found, and the ball on it woken to fall
    steps(30);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
}

} // namespace
