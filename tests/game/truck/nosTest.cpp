/*
 * Runs the nitro booster inside a stepped physics world and checks its force, gauge, flames,
 * button and camera view after a known number of frames. The first fixture builds a truck with
 * simple numbers, so expected speeds and gauge levels can be worked out by hand. The second
 * extends it with a spinning trigger pickup and a body flying through it, which shows what refills
 * the gauge. Results appear only as frames run, so most tests press, step the engine, then read
 * the state.
 */
#include "game/truck/nos.h"
#include "game/truck/rotateNitro.h"

#include "host/anim/Camera.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/PhysicsWorld.h"
#include "host/physics/Rigidbody.h"
#include "host/ui/Image.h"
#include "host/vehicle/VehicleController.h"
#include "host/vehicle/VehicleSettings.h"

#include <gtest/gtest.h>

namespace {

constexpr float kStep = 0.02f; // one physics step per frame

/// A floating truck body with its booster, gauge, button, flames and chase camera.
class Booster : public ::testing::Test {
protected:
    void SetUp() override {
        host::PhysicsWorld::of(engine);
        auto& truck = engine.createObject("truck");
        truck.setActive(false);
        body = truck.addComponent<host::Rigidbody>();
        // With no gravity, the booster's push is the only force on the body, so its velocity
        // measures that push directly.
        body->useGravity = false;
        body->mass = 100;
        truck.addComponent<host::BoxCollider>();
        flames = &engine.createObject("flames", &truck);
        flames->setActive(false);
        button = &engine.createObject("nosButton");
        gauge = engine.createObject("gauge").addComponent<host::Image>();
        camera = engine.createObject("chaseCamera").addComponent<host::Camera>();
        camera->fieldOfView = 60;
        booster = truck.addComponent<nos>();
        booster->nitros = flames;
        booster->nosButton = button;
        booster->root = body;
        booster->forceDirection = {0, 0, 1};
        booster->magnitudeOfForce = 1000;
        booster->chaseCamera = camera;
        booster->fillImage = gauge;
        // The gauge loses 0.2 per second, so a full one lasts 1 / 0.2 = 5 seconds.
        booster->fillAmount = 0.2f;
        booster->minFieldOfView = 60;
        booster->maxFieldOfView = 70;
        booster->fieldChangeFactor = 0.5f;
        truck.setActive(true);
        engine.frame(kStep);
    }
    void steps(int n) { engine.runFrames(n, kStep); }
    host::SceneObject& truck() const { return body->object(); }

    host::Engine engine{{}};
    host::Rigidbody* body = nullptr;
    host::SceneObject* flames = nullptr;
    host::SceneObject* button = nullptr;
    host::Image* gauge = nullptr;
    host::Camera* camera = nullptr;
    nos* booster = nullptr;
};

TEST_F(Booster, FullGaugeLastsOneOverTheDrainRateThenSwitchesOffAndHidesTheButton) {
    booster->pressForNos();
    engine.runSeconds(4.9f, kStep);
    EXPECT_TRUE(booster->noss);
    EXPECT_TRUE(flames->activeSelf());
    // After 4.9 s the gauge has lost 4.9 * 0.2 = 0.98. One step drains 0.004, so the tolerance
    // allows for about one step of difference.
    EXPECT_NEAR(gauge->fillAmount(), 0.02f, 0.005f);
    // This takes the total to 5.1 s, just past the 5 s the gauge lasts.
    engine.runSeconds(0.2f, kStep);
    EXPECT_FALSE(booster->noss);
    EXPECT_FALSE(flames->activeSelf());
    EXPECT_FALSE(button->activeSelf());
    EXPECT_EQ(gauge->fillAmount(), 0.0f);
}

TEST_F(Booster, ZeroDrainRateFiresForAsLongAsTheButtonIsHeld) {
    booster->fillAmount = 0;
    booster->pressForNos();
    // At the fixture's rate of 0.2, this time would empty the gauge four times over.
    engine.runSeconds(20, kStep);
    EXPECT_TRUE(booster->noss);
    EXPECT_EQ(gauge->fillAmount(), 1.0f);
}

TEST_F(Booster, PushesAlongItsOwnFrame) {
    body->object().transform().setEulerAngles({0, 90, 0}); // own +Z is world +X
    booster->pressForNos();
    engine.runSeconds(1, kStep);
    const glm::vec3 v = body->velocity();
    EXPECT_NEAR(v.x, 10.0f, 0.5f); // 1000 N on 100 kg for 1 s
    EXPECT_NEAR(v.z, 0.0f, 0.05f);
}

TEST_F(Booster, FieldOfViewWidensAndNarrowsByFixedStepsWithinItsBounds) {
    booster->pressForNos();
    steps(1);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60.5f);
    steps(30);
    // Thirty more steps of 0.5 would reach 75.5, so the exact 70 shows the upper bound holding.
    EXPECT_FLOAT_EQ(camera->fieldOfView, 70.0f);
    booster->releaseNos();
    EXPECT_FALSE(flames->activeSelf()); // flames go at once, the view step by step
    steps(1);
    // The view narrows by 0.8 a step, faster than the 0.5 it widens by. Thirty further steps would
    // pass below 60, so the next check shows the lower bound.
    EXPECT_FLOAT_EQ(camera->fieldOfView, 69.2f);
    steps(30);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);
}

TEST_F(Booster, PressOnAnEmptyGaugeStillFiresOneStep) {
    gauge->setFillAmount(0);
    booster->pressForNos();
    steps(1);
    EXPECT_FALSE(booster->noss);
    EXPECT_FALSE(flames->activeSelf());
    EXPECT_FALSE(button->activeSelf());
    // The push is applied before the empty gauge ends the boost. One step adds about 1000 / 100 *
    // 0.02 = 0.2 to the speed.
    EXPECT_GT(body->velocity().z, 0.0f);
}

TEST_F(Booster, PressWritesItsDebugLine) {
    host::LogCapture log;
    booster->pressForNos();
    // A second press without a release still writes its own line.
    booster->pressForNos();
    EXPECT_EQ(log.count("PRESSED"), 2u);
}

TEST_F(Booster, DriversNitroControlActsAsTheButtonWhileTheButtonIsShown) {
    auto& settings = host::VehicleSettings::of(engine);
    // The truck is off while the controller is added and registered as the player's vehicle, as in
    // the fixture's setup.
    truck().setActive(false);
    settings.activePlayerVehicle = truck().addComponent<host::VehicleController>();
    truck().setActive(true);
    settings.input.nitro = true;
    steps(3);
    EXPECT_TRUE(booster->noss);
    settings.input.nitro = false;
    steps(3);
    EXPECT_FALSE(booster->noss);
    EXPECT_FALSE(flames->activeSelf());

    // With the button hidden, the same control must do nothing, so the driver cannot boost when
    // the button is not offered.
    button->setActive(false);
    settings.input.nitro = true;
    steps(3);
    EXPECT_FALSE(booster->noss);
}

/// A pickup in the path of a body that flies through it.
class Pickup : public Booster {
protected:
    /// The runner's collider sits on a child of the object with the body and the controller.
    host::SceneObject& launch(bool truck) {
        auto& other = engine.createObject("runner");
        other.setActive(false);
        other.transform().setPosition({0, 0, -20});
        auto* rb = other.addComponent<host::Rigidbody>();
        rb->useGravity = false;
        engine.createObject("chassis", &other).addComponent<host::BoxCollider>();
        // The controller is the only difference between the two kinds of runner, so it alone
        // decides whether the pickup reacts.
        if (truck) other.addComponent<host::VehicleController>();
        other.setActive(true);
        // From z = -20 at 10 units per second, the runner reaches the pickup's centre at z = -10
        // after 1 s and is at z = -5 after the 1.5 s the tests run.
        rb->setVelocity({0, 0, 10});
        return other;
    }
    void SetUp() override {
        Booster::SetUp();
        // Moves the booster's own truck out of the runner's lane along x = 0, so it cannot touch
        // the pickup.
        body->object().transform().setPosition({50, 0, 0});
        pickup = &engine.createObject("pickup");
        pickup->transform().setPosition({0, 0, -10});
        pickup->setActive(false);
        pickup->addComponent<host::BoxCollider>()->isTrigger = true;
        spinner = pickup->addComponent<rotateNitro>();
        spinner->R_Direction = {0, 90, 0};
        spinner->speed = 0.5f;
        pickup->setActive(true);
        // A part-filled gauge and a hidden button make both effects of a pickup visible, and their
        // absence too.
        gauge->setFillAmount(0.3f);
        button->setActive(false);
    }
    host::SceneObject* pickup = nullptr;
    rotateNitro* spinner = nullptr;
};

TEST_F(Pickup, TruckRefillsTheGaugeShowsTheButtonAndUsesThePickupUp) {
    launch(true);
    engine.runSeconds(1.5f, kStep);
    EXPECT_EQ(gauge->fillAmount(), 1.0f);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_FALSE(pickup->activeSelf());
}

TEST_F(Pickup, OtherBodiesPassWithoutEffect) {
    launch(false);
    engine.runSeconds(1.5f, kStep);
    EXPECT_EQ(gauge->fillAmount(), 0.3f);
    EXPECT_FALSE(button->activeSelf());
    EXPECT_TRUE(pickup->activeSelf());
}

TEST_F(Pickup, SpinsAboutItsOwnAxesWithFrameTime) {
    engine.runSeconds(1, kStep);
    // 90 degrees per second at speed 0.5 turns the pickup 45 degrees in one second.
    EXPECT_NEAR(pickup->transform().eulerAngles().y, 45.0f, 0.5f);
}

} // namespace
