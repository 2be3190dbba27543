/*
 * Runs physics frames with a truck gliding into trigger volumes, then checks what the volumes did
 * to the reset point, the clock, the cameras, the truck's body and mass, or a path follower. Each
 * test builds its scene, steps until the expected state shows, then reads the fields of the truck
 * or the component. The waits are bounded, so a trigger that does not fire ends the test instead
 * of hanging it. Positions refer to the truck's centre, while contact starts with its front, 2 m
 * ahead.
 */
#include "game/garage/bodies.h"
#include "game/missions/EuroTruckJoint.h"
#include "game/missions/checkPointgeter.h"
#include "game/missions/com.h"
#include "game/missions/controller.h"
#include "game/missions/iAmCheckPoint.h"
#include "game/missions/lookat.h"
#include "game/missions/resetPlayer.h"
#include "game/missions/timeScalee.h"
#include "game/missions/transformerPoint.h"
#include "game/progress/PlayerPositionManager.h"
#include "host/core/Log.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/Rigidbody.h"
#include "host/vehicle/PathFollower.h"
#include "host/vehicle/VehicleController.h"
#include "tests/game/missions/MissionsFixtureB.h"

#include <glm/gtc/epsilon.hpp>
#include <optional>

namespace {

using missionstest::MissionsFixtureB;

bool near(glm::vec3 a, glm::vec3 b, float eps = 1e-3f) {
    return glm::all(glm::epsilonEqual(a, b, eps));
}

class Checkpoints : public MissionsFixtureB {
protected:
    /// The reset controller with its button, the truck at the origin driving +Z at `speed`, and
    /// checkpoints at z 10 (facing +Z) and z 20 (facing +X).
    void level(float speed) {
        playerTruck({0, 1, 0}, {0, 0, speed});
        button = engine.createObject("resetButton").addComponent<checkPointgeter>();
        auto& start = engine.createObject("levelStart");
        reset = engine.createObject("reset").addComponent<resetPlayer>();
        // Stays the reset point until the truck enters a checkpoint, which lets a test tell
        // "nothing entered" from "first entered".
        reset->currentCheckPoint = &start;
        reset->checkpointergetter = button;
        first = &checkpoint("cp1", {0, 1, 10}, 0);
        second = &checkpoint("cp2", {0, 1, 20}, 90);
    }
    host::SceneObject& checkpoint(const std::string& name, glm::vec3 at, float yaw) {
        auto& cp = triggerBox(name, at, {6, 4, 1});
        // The yaw sets the facing a reset gives the truck, and it also turns the box. At 90
        // degrees cp2's 6 m side lies along z, so it covers z 17 to 23 and the truck's front meets
        // it at centre z 15.
        cp.transform().setEulerAngles({0, yaw, 0});
        cp.addComponent<iAmCheckPoint>()->mReset = reset;
        return cp;
    }
    /// A coupling: hitched or not.
    void coupling(bool hitched) {
        engine.createObject("coupling").addComponent<EuroTruckJoint>()->attached = hitched;
    }
    /// The level placement with start markers for levels 0 and 1, the truck hanging from its holder.
    void placement() {
        // Needs level() first, because it hangs the truck made there from the holder. The order of
        // the list is the level index: z -30 belongs to level 0, z -60 to level 1.
        auto& holder = engine.createObject("playerHolder");
        truck.object->setParent(&holder);
        auto* place = engine.createObject("PlayerPositionManager").addComponent<PlayerPositionManager>();
        place->playerHolder = &holder;
        for (float z : {-30.0f, -60.0f}) {
            auto& marker = engine.createObject("marker", &holder);
            marker.transform().setPosition({0, 1, z});
            place->playerPositions.push_back(&marker);
        }
    }

    checkPointgeter* button = nullptr;
    resetPlayer* reset = nullptr;
    host::SceneObject* first = nullptr;
    host::SceneObject* second = nullptr;
};

TEST_F(Checkpoints, WithTheTrailerHitchedResetPutsTheRigOnTheLastCheckpointAtRest) {
    level(10);
    coupling(true);
    steps(1);
    {
        host::LogCapture log;
        button->resetMe(); // the controller links itself to the button only after 0.5 s
        EXPECT_EQ(log.countAtLeast(host::LogLevel::Error), 1u);
    }
    // At 10 m/s the truck meets cp2 after about 1.5 s, past the 0.5 s link delay. One more second
    // takes it to about z 25, clear of the marker at 20, so a reset that did nothing would not
    // pass.
    ASSERT_GT(stepUntil([&] { return reset->currentCheckPoint == second; }, 200), 0);
    seconds(1);
    ASSERT_GT(truck.object->transform().position().z, 24);

    button->resetMe();
    EXPECT_TRUE(near(truck.object->transform().position(), second->transform().position()));
    // Yaw 90 turns +Z into +X: the reset takes over the checkpoint's facing as well as its
    // position.
    EXPECT_TRUE(near(truck.object->transform().forward(), {1, 0, 0}));
    EXPECT_FALSE(truck.body->isKinematic);
    // Five steps are 0.1 s. A truck that kept its 10 m/s would be 1 m away by then, far outside
    // the 0.05 m tolerance.
    steps(5);
    EXPECT_TRUE(near(truck.object->transform().position(), second->transform().position(), 0.05f))
        << "the reset leaves it at rest, not still moving at 10 m/s";
    EXPECT_LT(glm::length(truck.body->velocity()), 0.5f);
}

TEST_F(Checkpoints, TheLastCheckpointEnteredCountsNotTheFurthest) {
    level(10);
    coupling(true);
    ASSERT_GT(stepUntil([&] { return reset->currentCheckPoint == second; }, 200), 0);
    seconds(0.5f);
    // Half a second after entering cp2 the truck is near z 20. Driving back, its rear meets cp1 at
    // centre z 12.5, so the earlier checkpoint becomes the newer entry.
    truck.body->setVelocity({0, 0, -10});
    ASSERT_GT(stepUntil([&] { return reset->currentCheckPoint == first; }, 200), 0);
    seconds(0.5f);
    button->resetMe();
    EXPECT_TRUE(near(truck.object->transform().position(), first->transform().position()));
}

TEST_F(Checkpoints, OnlyThePlayerMovesTheCheckpoint) {
    level(0);
    // In 100 steps, 2 s, the crate goes from z 5 to z 25 and so passes through both checkpoints,
    // while the truck stands still at z 0, short of the first.
    glider("crate", "Untagged", {0, 1, 5}, {0, 0, 10});
    steps(100);
    EXPECT_EQ(reset->currentCheckPoint->name(), "levelStart");
}

/// Unhitched, or in a level that has no trailer coupling at all, reset goes to the level's start.
class ResetWithoutTrailer : public Checkpoints, public ::testing::WithParamInterface<std::optional<bool>> {};

TEST_P(ResetWithoutTrailer, GoesBackToTheLevelPlacementNotToACheckpoint) {
    // Set before the placement component exists, so that it picks the marker at index 1. The
    // fixture's constructor puts the level back to 0 for the next test.
    PlayerPositionManager::currentLevel = 1;
    level(10);
    // Tests whether the optional holds a value, not the value itself: {false} creates a coupling
    // that is not hitched, nullopt creates none.
    if (GetParam()) coupling(*GetParam());
    placement();
    seconds(0.5f);
    ASSERT_TRUE(near(truck.object->transform().position(), {0, 1, -60})) << "placed 0.2 s after start";
    // From z -60 the truck's front needs about 1.7 s to reach cp1. It moves 0.8 m per step, while
    // truck and box overlap over 5 m of travel, so no step can jump the trigger.
    truck.body->setVelocity({0, 0, 40});
    ASSERT_GT(stepUntil([&] { return reset->currentCheckPoint == first; }, 500), 0);

    button->resetMe();
    EXPECT_TRUE(near(truck.object->transform().position(), {0, 1, -60}));
}

// The name function also asks only whether a value is present, so the optional holding false
// becomes "Unhitched" and the empty one "NoCoupling".
INSTANTIATE_TEST_SUITE_P(Coupling, ResetWithoutTrailer,
                         ::testing::Values(std::optional<bool>{false}, std::nullopt),
                         [](const auto& param) { return param.param ? "Unhitched" : "NoCoupling"; });

class Zones : public MissionsFixtureB {};

TEST_F(Zones, SlowMotionWhileTheTruckIsInsideWithTheLookAtCameraOnIt) {
    auto& zone = triggerBox("slow", {0, 1, 10}, {8, 4, 6});
    auto& cameraObject = engine.createObject("slowCamera");
    auto* camera = cameraObject.addComponent<lookat>();
    // Both the component and its object start switched off, so the checks below show that the zone
    // turns on each of them.
    camera->setEnabled(false);
    cameraObject.setActive(false);
    zone.addComponent<timeScalee>()->actionCamera = camera;

    // Two seconds carry the crate from z 4 to z 24, right through the zone at z 7 to 13, before
    // the truck exists.
    glider("crate", "Untagged", {0, 1, 4}, {0, 0, 10});
    steps(100);
    EXPECT_FLOAT_EQ(engine.time().timeScale, 1) << "only a truck with bodies slows time";

    playerTruck({3, 1, 0}, {0, 0, 8});
    ASSERT_GT(stepUntil([&] { return engine.time().timeScale == 0.5f; }, 200), 0);
    EXPECT_TRUE(cameraObject.activeSelf());
    EXPECT_TRUE(camera->enabled());
    EXPECT_EQ(camera->target.get(), truck.object);

    // The truck leaves when its rear passes z 13, at centre 15. Its 10 m inside take 1.25 s of
    // game time, but at half speed that is 2.5 s of frames, about 125 steps, hence the larger
    // limit.
    ASSERT_GT(stepUntil([&] { return engine.time().timeScale == 1.0f; }, 400), 0);
    EXPECT_GT(truck.object->transform().position().z, 13);
    EXPECT_FALSE(cameraObject.activeSelf());
    EXPECT_FALSE(camera->enabled());
}

class Transformer : public MissionsFixtureB {
protected:
    // `action` chooses between the timed shot and a plain body switch. The driving camera is left
    // on and the shot camera off, so a swap shows in both flags.
    transformerPoint& point(bool action) {
        auto& o = triggerBox("transformer", {0, 1, 6}, {6, 4, 1});
        shotCamera = &engine.createObject("shotCamera");
        shotCamera->addComponent<lookat>();
        shotCamera->setActive(false);
        drivingCamera = &engine.createObject("drivingCamera");
        auto* t = o.addComponent<transformerPoint>();
        t->actionCamera = shotCamera;
        t->drivingCamera = drivingCamera;
        t->action = action;
        return *t;
    }
    host::SceneObject* shotCamera = nullptr;
    host::SceneObject* drivingCamera = nullptr;
};

// Covers the shot from entry to end. Five real seconds at a scale of 0.2 are one game second, in
// which the truck glides 10 m and leaves the 1 m deep trigger. The change effect must still have
// been switched on just once by then, and the trigger object must stay off afterwards.
TEST_F(Transformer, TheShotSwitchesTheBodyOnceRunsFiveRealSecondsAtOneFifthSpeedThenTheSwitchGoes) {
    auto& t = point(true);
    playerTruck({0, 1, 0}, {0, 0, 10});
    ASSERT_GT(stepUntil([&] { return truck.changes->enables > 0; }, 100), 0);
    EXPECT_FLOAT_EQ(engine.time().timeScale, 0.2f);
    EXPECT_TRUE(shotCamera->activeSelf());
    EXPECT_FALSE(drivingCamera->activeSelf());
    EXPECT_EQ(shotCamera->getComponent<lookat>()->target.get(), truck.object);

    // Frames are 0.02 s of real time each. The shot is timed from inside the physics step, whose
    // clock may trail the frame's by up to one step: 0.02 s of game time, 0.1 s of real time here.
    const int frames = stepUntil([&] { return !t.object().activeSelf(); }, 400);
    EXPECT_NEAR(frames * 0.02f, 5.0f, 0.11f);
    EXPECT_FLOAT_EQ(engine.time().timeScale, 1);
    EXPECT_FALSE(shotCamera->activeSelf());
    EXPECT_TRUE(drivingCamera->activeSelf());
    EXPECT_EQ(truck.changes->enables, 1);
    seconds(3);
    EXPECT_FALSE(t.object().activeSelf());
}

TEST_F(Transformer, WithoutTheShotItStaysAndSwitchesEveryPass) {
    auto& t = point(false);
    playerTruck({0, 1, 0}, {0, 0, 10});
    ASSERT_GT(stepUntil([&] { return truck.changes->enables == 1; }, 100), 0);
    // One second takes the truck about 10 m on, clear of the trigger, so that driving back is a
    // new entry and not the same stay.
    steps(50);
    truck.body->setVelocity({0, 0, -10});
    ASSERT_GT(stepUntil([&] { return truck.changes->enables == 2; }, 200), 0);
    EXPECT_FLOAT_EQ(engine.time().timeScale, 1);
    EXPECT_TRUE(t.object().activeSelf());
    EXPECT_TRUE(drivingCamera->activeSelf());
}

TEST_F(Zones, CentreOfMassZoneMakesTheTruckHeavyInsideAndOrdinaryAfterWhateverItWeighedBefore) {
    triggerBox("heavy", {0, 1, 10}, {8, 4, 4}).addComponent<com>();
    playerTruck({0, 1, 0}, {0, 0, 10});
    // Differs from both the zone's 50000 and the 1350 set on leaving. If the zone restored the
    // earlier mass, the last mass check would read 2000 and fail.
    truck.body->mass = 2000;
    truck.controller->centerOfMassReference = truck.comOrdinary;
    ASSERT_GT(stepUntil([&] { return truck.body->mass == 50000; }, 200), 0);
    EXPECT_EQ(truck.controller->centerOfMassReference.get(), truck.comInZone);
    ASSERT_GT(stepUntil([&] { return truck.body->mass != 50000; }, 200), 0);
    EXPECT_FLOAT_EQ(truck.body->mass, 1350);
    EXPECT_EQ(truck.controller->centerOfMassReference.get(), truck.comOrdinary);
}

TEST_F(Zones, CentreOfMassZoneWithAShortMarkerListStillSetsTheMassAndReportsOnce) {
    triggerBox("heavy", {0, 1, 10}, {8, 4, 4}).addComponent<com>();
    playerTruck({0, 1, 0}, {0, 0, 10});
    // Leaves only coms[0], so the marker the zone wants at index 1 is absent. The mass must change
    // all the same, and the reference must stay on the ordinary marker.
    truck.switcher->coms.resize(1);
    truck.controller->centerOfMassReference = truck.comOrdinary;
    host::LogCapture log;
    ASSERT_GT(stepUntil([&] { return truck.body->mass == 50000; }, 200), 0);
    // Ten more steps move the truck 2 m, still inside the zone, so an error logged on each step
    // would push the count above one.
    steps(10);
    EXPECT_EQ(truck.controller->centerOfMassReference.get(), truck.comOrdinary);
    EXPECT_EQ(log.count("has no coms/1"), 1u);
}

TEST_F(Zones, PathBrakeSlowsTheFollowerWhileThePlayerIsInItsVolume) {
    auto& carrier = engine.createObject("carrier");
    carrier.transform().setPosition({0, 1, 10});
    auto& far = engine.createObject("far");
    far.transform().setPosition({0, 1, 1000});
    auto* follower = carrier.addComponent<host::PathFollower>();
    follower->waypoints = {&far};
    // Neither the stop speed 0 nor the move speed 3, so any write by the brake shows. It also
    // keeps the carrier almost in place: 0.02 m during the crate's two seconds. The waypoint at z
    // 1000 is too far off to be reached.
    follower->speed = 0.01f;
    auto* box = carrier.addComponent<host::BoxCollider>();
    box->isTrigger = true;
    box->size = {8, 4, 4};
    auto* brake = carrier.addComponent<controller>();
    brake->stopSpeed = 0;
    brake->moveSpeed = 3;

    glider("crate", "Untagged", {0, 1, 4}, {0, 0, 10});
    steps(100);
    EXPECT_FLOAT_EQ(follower->speed, 0.01f);

    playerTruck({3, 1, 0}, {0, 0, 10});
    ASSERT_GT(stepUntil([&] { return follower->speed == 0; }, 200), 0);
    // The move speed is set on leaving, not the 0.01 the follower had before the truck came.
    ASSERT_GT(stepUntil([&] { return follower->speed == 3; }, 200), 0);
    EXPECT_GT(truck.object->transform().position().z, 12);
}

} // namespace
