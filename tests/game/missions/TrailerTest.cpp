/*
 * Covers picking up a trailer and choosing the cargo to show. The Hitching fixture lays out a
 * trailer, a truck backing towards it and the EuroTruckJoint on the coupling volume between them;
 * stepping the physics then brings the truck's coupling ball into that volume, and the ball's tag
 * decides whether anything is hitched. Cargo is separate: it sets the static current level, wakes
 * a cargoManager over five hidden sets and looks at which one is shown.
 */
#include "game/missions/EuroTruckJoint.h"
#include "game/missions/cargoManager.h"
#include "game/missions/trailerAttached.h"
#include "game/progress/PlayerPositionManager.h"
#include "host/core/Log.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/ConfigurableJoint.h"
#include "host/physics/Rigidbody.h"
#include "host/physics/SphereCollider.h"
#include "host/vehicle/VehicleCamera.h"
#include "tests/game/missions/MissionsFixtureA.h"

#include <glm/gtx/norm.hpp>

namespace missionstest {
namespace {

/// A trailer standing at the origin facing +Z with its coupling volume ahead of it, and a truck
/// 12 m ahead backing towards it at 2 m/s with its coupling ball at its rear.
class Hitching : public MissionsFixtureA {
protected:
    void SetUp() override {
        trailer = &glider("trailer", "Trailer", {0, 1.5f, 0}, {0, 0, 0}, {2, 2, 8}, 1500);
        joint = trailer->addComponent<host::ConfigurableJoint>();
        // Half the trailer's length of 8, which puts the anchor in the middle of its front face.
        joint->anchor = {0, 0, 4};
        // Held off while the parts are put together and enabled as the last step of SetUp(). It
        // has no connected body until the hitch gives it the truck's.
        joint->setEnabled(false);

        volume = &engine.createObject("coupling", trailer);
        volume->transform().setLocalPosition({0, 0, 5});
        auto* box = volume->addComponent<host::BoxCollider>();
        box->size = {2, 2, 1};
        box->isTrigger = true;

        camera = engine.createObject("camera").addComponent<host::VehicleCamera>();
        towing = engine.createObject("towing").addComponent<trailerAttached>();
        towing->mCamera = camera;
        towing->height = 5;
        towing->distance = 18;
        boundary = &engine.createObject("boundary");
        arrow = &engine.createObject("arrow");

        truck = &glider("truck", "Player", {0, 1.5f, 12}, {0, 0, -2}, {2, 2, 5}, 3000);
        coupler = &engine.createObject("fifthWheel", truck);
        // The ball starts at z = 12 - 3 = 9 and its rear at 8.7. The volume ends at 5.5, so at 2
        // m/s the two meet after about 1.6 s, with the truck's body still clear of the trailer.
        coupler->transform().setLocalPosition({0, 0, -3});
        coupler->addComponent<host::SphereCollider>()->radius = 0.3f;
        point = &engine.createObject("trailerPoint", truck);
        point->transform().setLocalPosition({0, 0, -8});
        // The slight yaw gives the trailer a rotation to take over; with none, a snap that moved
        // it but did not turn it would go unnoticed.
        point->transform().setLocalEulerAngles({0, 10, 0});

        hitch = volume->addComponent<EuroTruckJoint>();
        hitch->_ConfigurableJoint = joint;
        hitch->TruckEngine = truck;
        hitch->parent = towing;
        hitch->arrow = arrow;
        hitch->trailerPoint = point;
        hitch->trailer = trailer;
        hitch->boundary = boundary;
        joint->setEnabled(true);
    }

    host::SceneObject* trailer = nullptr;
    host::SceneObject* volume = nullptr;
    host::SceneObject* truck = nullptr;
    host::SceneObject* coupler = nullptr;
    host::SceneObject* point = nullptr;
    host::SceneObject* boundary = nullptr;
    host::SceneObject* arrow = nullptr;
    host::ConfigurableJoint* joint = nullptr;
    host::VehicleCamera* camera = nullptr;
    trailerAttached* towing = nullptr;
    EuroTruckJoint* hitch = nullptr;
};

TEST_F(Hitching, TheCouplingSnapsTheTrailerOntoItsPointJoinsItAndSetsUpTowing) {
    coupler->setTag("Joint_01");
    // The arrow is destroyed on hitching, and this handle shows it without touching the dead
    // object. It is checked one step later, when the destruction has gone through.
    host::Ref<host::SceneObject> guide = arrow;
    host::LogCapture log;

    ASSERT_GT(stepUntil([&] { return hitch->attached; }), 0);
    EXPECT_EQ(EuroTruckJoint::instance.get(), hitch);
    EXPECT_TRUE(log.contains("name ==Joint_01"));
    // Snapped in the step that saw the coupling, before the bodies move again.
    EXPECT_LT(glm::distance(trailer->transform().position(), point->transform().position()), 1e-4f);
    // A trailer left unturned would be 10 degrees off, giving a dot product of cos(5°), about
    // 0.9962, which fails this bound.
    EXPECT_GT(glm::dot(trailer->transform().rotation(), point->transform().rotation()), 0.9999f);
    EXPECT_FALSE(boundary->activeSelf());
    EXPECT_TRUE(towing->attached);
    EXPECT_FLOAT_EQ(camera->height, 5);
    EXPECT_FLOAT_EQ(camera->distance, 18);
    EXPECT_EQ(joint->connectedBody.get(), truck->getComponent<host::Rigidbody>());
    steps(1);
    EXPECT_FALSE(guide);

    // From now on the trailer's kingpin stays on the truck where it was hitched, as the truck
    // pulls away.
    const auto kingpin = [&] {
        return trailer->transform().position() + trailer->transform().rotation() * joint->anchor;
    };
    // Expresses a world position in the truck's own frame, so the comparison at the end is not
    // upset by the truck moving or turning.
    const auto inTruck = [&](glm::vec3 p) {
        return glm::inverse(truck->transform().rotation()) * (p - truck->transform().position());
    };
    const glm::vec3 hitched = inTruck(kingpin());
    const float startZ = truck->transform().position().z;
    // Reverses the truck's direction: it backed up towards -Z and now pulls away towards +Z, which
    // loads the joint.
    truck->getComponent<host::Rigidbody>()->setVelocity({0, 0, 3});
    steps(100);
    EXPECT_TRUE(joint->isActive());
    EXPECT_GT(truck->transform().position().z - startZ, 2.0f);
    EXPECT_GT(trailer->transform().position().z, 1.5f) << "the trailer is pulled along";
    EXPECT_LT(glm::distance(inTruck(kingpin()), hitched), 0.05f);
}

TEST_F(Hitching, OtherTagsOnlyLeaveTheirDebugLine) {
    coupler->setTag("Player");
    host::LogCapture log;

    steps(250);
    // Without this line the checks below would also pass if the ball had never reached the volume.
    EXPECT_TRUE(log.contains("name ==Player")) << "the coupling went into the volume";
    EXPECT_FALSE(hitch->attached);
    EXPECT_FALSE(towing->attached);
    EXPECT_TRUE(boundary->activeSelf());
    EXPECT_TRUE(arrow != nullptr);
    EXPECT_FALSE(joint->connectedBody);
    // The camera still has its own distance, not the 18 that the towing setup would give it.
    EXPECT_FLOAT_EQ(camera->distance, 8);
}

struct CargoCase {
    int level;
    int shown; ///< index of the set shown, -1 for none
};

class Cargo : public MissionsFixtureA, public ::testing::WithParamInterface<CargoCase> {};

TEST_P(Cargo, TheSetOfTheLevelPlayedIsShownAndNoOther) {
    // The level is static and outlives the test, so every case sets it, and does so before the
    // manager wakes.
    PlayerPositionManager::currentLevel = GetParam().level;
    auto& sets = engine.createObject("cargo");
    // The parent stays inactive until the five sets and the manager are in place, so the manager
    // wakes with all its children present.
    sets.setActive(false);
    for (int i = 0; i < 5; ++i)
        engine.createObject("set" + std::to_string(i), &sets).setActive(false);
    sets.addComponent<cargoManager>();
    host::LogCapture log;
    sets.setActive(true);
    steps(1);

    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(sets.child(i)->activeSelf(), i == GetParam().shown) << "set " << i;
    // A level without a set must be reported exactly once, and a valid one must log no error.
    EXPECT_EQ(log.countAtLeast(host::LogLevel::Error), GetParam().shown < 0 ? 1u : 0u);
}

// With five sets the valid levels are 0 to 4: the cases take both ends and the first value beyond
// each.
INSTANTIATE_TEST_SUITE_P(Levels, Cargo,
                         ::testing::Values(CargoCase{0, 0}, CargoCase{4, 4}, CargoCase{5, -1},
                                           CargoCase{-1, -1}));

} // namespace
} // namespace missionstest
