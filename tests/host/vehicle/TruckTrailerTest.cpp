/*
 * Drives a truck and trailer through the physics world and checks how they ride, pull, couple and
 * come apart. A test builds the ground first, then a truck and, where needed, a trailer, and lets
 * them settle before measuring. Driver input is shared state that stays set until a test changes
 * it, so a throttle set once acts on all later steps. One step is 0.02 s, so 50 steps make one
 * second.
 */
#include "host/physics/BoxCollider.h"
#include "tests/host/vehicle/VehicleTestSupport.h"

#include <cmath>

using vehicletest::Rig;

namespace {

using TruckAndTrailer = vehicletest::VehicleFixture;

TEST_F(TruckAndTrailer, AHitchedRigAtRestDoesNotJitterAndStaysOnTheGround) {
    yard.ground();
    // The truck starts 0.1 m above its resting height, so the drop has to die out before the
    // reference positions are taken.
    Rig rig = yard.truck({0, 0.4f, 0});
    yard.trailer(rig, true);
    steps(100);
    const glm::vec3 truckAt = rig.truck->transform().position(),
                    trailerAt = rig.trailer->transform().position();
    float worst = 0;
    for (int i = 0; i < 100; ++i) {
        steps(1);
        // Keeps the largest distance from the settled positions over two seconds, so a shake that
        // returns to its start still counts.
        worst = std::max({worst, glm::length(rig.truck->transform().position() - truckAt),
                          glm::length(rig.trailer->transform().position() - trailerAt)});
    }
    EXPECT_LT(worst, 1e-3f);
    EXPECT_NEAR(truckAt.y, 0.3f, 0.1f);
    EXPECT_GT(trailerAt.y, 0.0f);
    EXPECT_LT(couplingGap(rig), 0.01f);
}

TEST_F(TruckAndTrailer, TheTruckPullsItsTrailerBrisklyAndTheCouplingHolds) {
    yard.ground();
    Rig rig = yard.truck({0, 0.4f, 0});
    yard.trailer(rig, true);
    steps(50);
    input().throttle = 1;
    float worstGap = 0;
    for (int i = 0; i < 250; ++i) {
        steps(1);
        worstGap = std::max(worstGap, couplingGap(rig));
    }
    // 5 s from rest with 2850 kg behind the engine.
    EXPECT_GT(rig.controller->speed(), 35.0f);
    EXPECT_LT(worstGap, 0.03f);
    // With no steering so far, any sideways drift would come from the coupling or the wheels.
    EXPECT_NEAR(rig.trailer->transform().position().x, 0.0f, 0.1f);
    input().throttle = 0.6f;
    input().steer = 0.6f;
    // The worst gap carries on from the straight run, so the looser limit below covers both
    // phases.
    for (int i = 0; i < 150; ++i) {
        steps(1);
        worstGap = std::max(worstGap, couplingGap(rig));
    }
    // Round the bend the trailer follows the truck, swinging about the coupling.
    EXPECT_GT(rig.trailer->transform().position().x, 1.0f);
    EXPECT_LT(worstGap, 0.05f);
    EXPECT_GT(rig.trailer->transform().up().y, 0.95f);
}

TEST_F(TruckAndTrailer, HitchingWhileTheTruckBacksOntoTheTrailerDoesNotThrowItAbout) {
    yard.ground();
    Rig rig = yard.truck({0, 0.4f, 0});
    yard.trailerBehind(rig, 1.0f);
    steps(50);
    input().brake = 1; // backing up
    int s = 0;
    // The gap is tested before the count goes up, so an arrival leaves s at the steps taken.
    // Running out of time leaves it at 301 after 300 steps, and the assertion then ends the test
    // before anything is hitched.
    while (couplingGap(rig) > 0.2f && s++ < 300)
        steps(1);
    ASSERT_LT(s, 300);
    EXPECT_LT(rig.controller->forwardSpeed(), -1.0f);
    // The joint closes on a standing trailer with up to 0.2 m still open and the truck reversing
    // at over 1 m/s. Half a second later the two must move together without spinning.
    rig.hitch->connectedBody = rig.truckBody;
    input().brake = 0;
    const float hitchedAt = rig.trailer->transform().position().z;
    steps(25);
    EXPECT_LT(glm::length(rig.trailerBody->angularVelocity()), 0.5f);
    EXPECT_LT(glm::length(rig.trailerBody->velocity() - rig.truckBody->velocity()), 0.5f);
    input().throttle = 1;
    steps(100);
    EXPECT_GT(rig.trailer->transform().position().z, hitchedAt + 2.0f);
    EXPECT_LT(couplingGap(rig), 0.25f); // held where it was hitched
    EXPECT_GT(rig.trailer->transform().up().y, 0.95f);
}

TEST_F(TruckAndTrailer, WheelsRollOverTriggerVolumesAsIfTheyWereNotThere) {
    yard.ground();
    auto& pad = engine.createObject("pad");
    // Taking the size as full extents, the pad covers z 10 to 20 and reaches 0.25 m high, so the
    // truck starts clear of it.
    pad.transform().setPosition({0, 0.1f, 15});
    auto* box = pad.addComponent<host::BoxCollider>();
    box->size = {10, 0.3f, 10};
    box->isTrigger = true;
    Rig rig = yard.truck({0, 0.4f, 0});
    steps(60);
    const float rideHeight = rig.truck->transform().position().y;
    input().throttle = 0.5f;
    float lowest = rideHeight, highest = rideHeight;
    for (int i = 0; i < 200; ++i) {
        steps(1);
        // Both extremes are updated on every step, so a short bump at either edge of the pad is
        // caught.
        lowest = std::min(lowest, rig.truck->transform().position().y);
        highest = std::max(highest, rig.truck->transform().position().y);
    }
    // Without this the height limits could pass on a truck that never crossed the pad.
    EXPECT_GT(rig.truck->transform().position().z, 20.0f);
    EXPECT_GT(lowest, rideHeight - 0.05f);
    EXPECT_LT(highest, rideHeight + 0.05f);
}

TEST_F(TruckAndTrailer, TakingTheBodyFromUnderDrivenWheelsLeavesThemIdle) {
    yard.ground();
    Rig rig = yard.truck({0, 0.4f, 0});
    yard.trailer(rig, true);
    input().throttle = 1;
    steps(30);
    // The throttle stays on, so the wheels are being driven when their body goes. The truck object
    // itself lives on until later, which keeps the wheel pointers usable for the check below.
    engine.destroy(rig.truckBody); // the wheels' tyres held on to its Bullet body
    steps(30);
    EXPECT_EQ(rig.wheels[0]->body(), nullptr);
    // With its truck gone the hitch holds the trailer where it stands.
    const glm::vec3 left = rig.trailer->transform().position();
    steps(30);
    EXPECT_LT(glm::length(rig.trailer->transform().position() - left), 0.05f);
    engine.destroy(rig.truck);
    steps(30);
    EXPECT_TRUE(std::isfinite(rig.trailer->transform().position().y));
}

TEST_F(TruckAndTrailer, TwoRunsWithTheSameInputsGiveTheSamePath) {
    auto run = [] {
        // Each run gets its own engine and modules, so nothing left by the first can affect the
        // second.
        vehicletest::YardWorld fresh;
        fresh.yard.ground();
        Rig rig = fresh.yard.truck({0, 0.4f, 0});
        fresh.yard.trailer(rig, true);
        std::vector<glm::vec3> path;
        for (int i = 0; i < 250; ++i) {
            // Throttle comes on at step 21 and brake joins it at step 201, while the steering
            // swings through a full cycle about every 126 steps.
            fresh.settings.input.throttle = i > 20 ? 1.0f : 0.0f;
            fresh.settings.input.steer = std::sin(static_cast<float>(i) * 0.05f);
            fresh.settings.input.brake = i > 200 ? 1.0f : 0.0f;
            fresh.steps(1);
            path.push_back(rig.truck->transform().position());
            path.push_back(rig.trailer->transform().position());
        }
        return path;
    };
    const auto first = run(), second = run();
    EXPECT_EQ(first, second); // bit for bit
    // The last entry is the trailer's final position. It starts about 5 m from the origin, so two
    // identical runs that never moved would fail here.
    EXPECT_GT(glm::length(first.back()), 10.0f);
}

} // namespace
