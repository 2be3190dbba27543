/*
 * Drives a truck through the physics simulation and checks how far and how fast it goes, within
 * bands rather than at exact values. A test builds the ground and a truck, writes the driver's
 * input or the controller's own fields, runs fixed steps of 0.02 s and then reads positions,
 * speeds and wheel states. Driver input is shared through the settings and reaches the active
 * vehicle, while fields such as brakeInput belong to one controller. Tests that compare settings
 * build a new world for each run, so no speed or input carries over.
 */
#include "host/core/Log.h"
#include "tests/host/vehicle/VehicleTestSupport.h"

#include <cmath>

using vehicletest::Rig;

namespace {

using Driving = vehicletest::VehicleFixture;

// Speeds are in km/h and distances in metres. Both loops have a step limit, so a truck that fails
// to move or stop fails the checks instead of hanging the test.
TEST_F(Driving, ATruckOnFlatGroundReachesHundredMetresAndStopsHardUnderBrakeInput) {
    yard.ground();
    Rig rig = yard.truck({0, 0.6f, 0});
    // One second for the truck to drop onto its wheels and settle before the throttle opens.
    steps(50);
    input().throttle = 1;
    int stepsTo100 = 0;
    while (rig.truck->transform().position().z < 100 && stepsTo100 < 1000) {
        steps(1);
        ++stepsTo100;
    }
    EXPECT_LT(stepsTo100 * 0.02f, 10.0f);
    EXPECT_GT(rig.controller->speed(), 60.0f);
    EXPECT_NEAR(rig.truck->transform().position().x, 0.0f, 0.1f); // straight on

    input().throttle = 0;
    // Set on the controller, not through the pedal, and it stays in force until changed. The two
    // seconds after the stop rely on that, and on this input not turning into reverse.
    rig.controller->brakeInput = 40000;
    const float braking = rig.truck->transform().position().z;
    int stepsToStop = 0;
    while (rig.controller->speed() > 0.5f && stepsToStop < 500) {
        steps(1);
        ++stepsToStop;
    }
    EXPECT_LT(stepsToStop * 0.02f, 3.0f);
    EXPECT_LT(rig.truck->transform().position().z - braking, 40.0f);
    const float stopped = rig.truck->transform().position().z;
    steps(100);
    EXPECT_NEAR(rig.truck->transform().position().z, stopped, 0.05f);
}

// The cases differ in one value at a time. Doubling the torque lifts the speed into a higher band
// that does not overlap the first, and halving the rpm limit roughly halves the top speed. Without
// torque the truck must stay put.
TEST_F(Driving, MoreEngineTorquePullsHarderAndMaximumRpmCapsTheSpeed) {
    struct Case {
        float torque, maxRpm, minKmh, maxKmh;
    };
    // After 6 s at full throttle.
    const Case cases[] = {
        {1000, 4000, 35, 70}, {2000, 4000, 75, 95}, {2000, 2000, 35, 48}, {0, 4000, 0, 0.5f}};
    for (const Case& c : cases) {
        // A separate world per case gives each truck a standing start on empty ground.
        vehicletest::YardWorld fresh;
        fresh.yard.ground();
        Rig rig = fresh.yard.truck({0, 0.6f, 0});
        rig.controller->engineTorque = c.torque;
        rig.controller->maxEngineRPM = c.maxRpm;
        fresh.settings.input.throttle = 1;
        fresh.steps(300);
        EXPECT_GE(rig.controller->speed(), c.minKmh) << c.torque << " N m, " << c.maxRpm << " rpm";
        EXPECT_LE(rig.controller->speed(), c.maxKmh) << c.torque << " N m, " << c.maxRpm << " rpm";
    }
}

// The ground rises towards +Z, so rolling down means a falling z. The handbrake may give 5 cm in 3
// s; once released, the truck must roll more than 2 m in the same time.
TEST_F(Driving, TheHandbrakeHoldsTheTruckOnASlopeThatItOtherwiseRollsDown) {
    auto& slope = yard.ground();
    slope.transform().setEulerAngles({-8, 0, 0}); // rises towards +Z
    Rig rig = yard.truck({0, 0.6f, 0});
    // Applied before the first step, so the truck does not start rolling while it settles.
    rig.controller->handbrakeInput = 1;
    steps(100);
    const glm::vec3 held = rig.truck->transform().position();
    steps(150);
    EXPECT_LT(glm::length(rig.truck->transform().position() - held), 0.05f);

    rig.controller->handbrakeInput = 0;
    steps(150);
    EXPECT_LT(rig.truck->transform().position().z, held.z - 2.0f);
}

// Runs the same turn with and without the assist and compares the worst sideways speed. With 5 m/s
// unassisted, the assisted run would have to stay below 3.5.
TEST_F(Driving, SteeringRightTurnsRightAndTheLinearAssistKeepsItFromSliding) {
    auto slide = [](float linearAssist) {
        vehicletest::YardWorld fresh;
        fresh.yard.ground();
        Rig rig = fresh.yard.truck({0, 0.6f, 0});
        rig.controller->steerHelperLinearStrength = linearAssist;
        // Low grip on every wheel makes the truck slide in the turn, so there is something for the
        // assist to reduce.
        for (auto* w : rig.wheels)
            w->sidewaysGrip = 0.6f;
        fresh.settings.input.throttle = 1;
        fresh.steps(200);
        fresh.settings.input.steer = 1;
        float worst = 0;
        for (int i = 0; i < 100; ++i) {
            fresh.steps(1);
            const glm::vec3 v = rig.truckBody->velocity();
            // Velocity projected on the truck's own right axis is the part that is sliding rather
            // than rolling, whichever way the truck points by then.
            worst = std::max(worst, std::abs(glm::dot(v, rig.truck->transform().right())));
        }
        // Checked in both runs, so the assist cannot pass by keeping the truck from turning.
        EXPECT_GT(rig.truck->transform().position().x, 3.0f); // turned right
        return worst;
    };
    EXPECT_LT(slide(1.0f), 0.7f * slide(0.0f));
}

TEST_F(Driving, TheTractionAssistLimitsWheelSpin) {
    auto spin = [](float assist) {
        vehicletest::YardWorld fresh;
        fresh.yard.ground();
        Rig rig = fresh.yard.truck({0, 0.6f, 0});
        // Ten times the torque of the speed test on weak grip, so that the wheels break loose.
        rig.controller->engineTorque = 20000;
        rig.controller->tractionHelperStrength = assist;
        for (auto* w : rig.wheels)
            w->forwardGrip = 0.4f;
        fresh.steps(30);
        fresh.settings.input.throttle = 1;
        float worst = 0;
        for (int i = 0; i < 100; ++i) {
            fresh.steps(1);
            worst = std::max(worst, rig.wheels[2]->state().forwardSlip);
        }
        return worst;
    };
    const float free = spin(0), assisted = spin(1);
    // Makes sure the unassisted wheels really spin; otherwise half of a tiny slip would prove
    // nothing.
    EXPECT_GT(free, 3.0f);
    EXPECT_LT(assisted, 0.5f * free);
}

TEST_F(Driving, OnlyTheActiveControllableVehicleObeysTheDriver) {
    yard.ground();
    Rig mine = yard.truck({0, 0.6f, 0});
    // The second truck is not made the active vehicle, so the shared throttle must leave it
    // standing.
    Rig other = yard.truck({10, 0.6f, 0}, false);
    input().throttle = 1;
    steps(100);
    EXPECT_GT(mine.truck->transform().position().z, 5.0f);
    EXPECT_NEAR(other.truck->transform().position().z, 0.0f, 0.05f);

    // The throttle is still fully open here and below, so the loss of speed shows that control was
    // cut, not the input.
    mine.controller->canControl = false;
    const float at = mine.truck->transform().position().z;
    const float v = mine.controller->speed();
    steps(50);
    EXPECT_LT(mine.controller->speed(), v); // coasting, not driven
    EXPECT_GT(mine.truck->transform().position().z, at);

    mine.controller->canControl = true;
    mine.controller->engineRunning = false;
    // With the engine off the brake must still work, although the throttle is held down.
    mine.controller->brakeInput = 1;
    steps(200);
    EXPECT_LT(mine.controller->speed(), 0.5f);
}

TEST_F(Driving, TheBrakePedalReversesFromAStandstillOnlyWhereReverseIsAllowed) {
    yard.ground();
    Rig rig = yard.truck({0, 0.6f, 0});
    steps(30);
    rig.controller->reverseAllowed = false;
    // The pedal stays down to the end of the test. Allowing reverse is all that changes between
    // holding still and driving backwards.
    input().brake = 1;
    steps(100);
    EXPECT_NEAR(rig.truck->transform().position().z, 0.0f, 0.05f);
    rig.controller->reverseAllowed = true;
    steps(200);
    EXPECT_LT(rig.truck->transform().position().z, -5.0f);
    EXPECT_LE(rig.controller->speed(), rig.controller->maxReverseSpeed + 1.0f);
    EXPECT_LT(rig.controller->forwardSpeed(), 0.0f);
}

// The model is an object outside the truck, so its world position must be written on every step.
// It is given to the controller, which hands it to the matching wheel.
TEST_F(Driving, WheelModelsSitOnTheWheelsAndSpinWithThem) {
    yard.ground();
    Rig rig = yard.truck({0, 0.6f, 0});
    auto& tyre = engine.createObject("tyre");
    rig.controller->rearLeftWheelModel = &tyre;
    steps(60);
    // At rest the rear-left wheel's centre is one radius above the ground, under its mount.
    EXPECT_NEAR(tyre.transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(tyre.transform().position().x, -1.0f, 0.01f);
    EXPECT_EQ(rig.wheels[2]->wheelModel.get(), &tyre);
    input().throttle = 1;
    steps(20);
    EXPECT_GT(rig.wheels[2]->rpm(), 10.0f);
    // Rolling turns the model about its x axis, which tips its up vector out of (y, z) = (1, 0).
    EXPECT_GT(glm::length(glm::vec2(tyre.transform().up().y, tyre.transform().up().z) - glm::vec2(1, 0)),
              1e-3f);
    // The rear axle is 2 m behind the truck's middle, so the model must keep up with that point
    // while moving.
    EXPECT_NEAR(tyre.transform().position().z, rig.truck->transform().transformPoint({0, 0, -2}).z, 0.01f);
}

// The bad wheel is checked on every step, but 60 steps give one message. The other wheels keep
// working meanwhile.
TEST_F(Driving, AWheelWithBadFieldsIsReportedOnceAndLeftOut) {
    yard.ground();
    Rig rig = yard.truck({0, 0.4f, 0});
    host::LogCapture log;
    rig.wheels[0]->radius = -0.5f;
    steps(60);
    EXPECT_EQ(log.count("VehicleWheel on 'truck/wheelFL': radius must be above 0"), 1u);
    EXPECT_FALSE(rig.wheels[0]->isGrounded());
    EXPECT_TRUE(rig.wheels[1]->isGrounded());
    rig.wheels[0]->radius = 0.5f; // mended: back in the next step
    steps(2);
    EXPECT_TRUE(rig.wheels[0]->isGrounded());
}

// The marker's place is read in the truck's local space, and the body takes it over while
// stepping, so a reference set after creation still counts.
TEST_F(Driving, TheCentreOfMassFollowsItsReference) {
    yard.ground();
    Rig rig = yard.truck({0, 0.6f, 0});
    auto& marker = engine.createObject("com", rig.truck);
    marker.transform().setLocalPosition({0, 0.2f, -0.5f});
    rig.controller->centerOfMassReference = &marker;
    steps(2);
    EXPECT_LT(glm::length(rig.truckBody->centerOfMass - glm::vec3(0, 0.2f, -0.5f)), 1e-5f);
}

} // namespace
