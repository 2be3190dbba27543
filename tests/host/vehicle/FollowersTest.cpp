/*
 * Checks the objects that follow others: the chase camera, path followers, the minimap and its
 * compass, and lastly a whole vehicle built from scene data. Most tests place objects in the
 * fixture's engine, run steps of 0.02 s and compare positions with values worked out by hand. The
 * camera is given no target and finds the active vehicle by itself, whereas the map and compass
 * are told what to follow. The last test builds its own engine and modules, so nothing prepared by
 * the fixture's yard takes part.
 */
#include "host/core/Log.h"
#include "host/core/SceneManager.h"
#include "host/physics/BoxCollider.h"
#include "host/vehicle/MiniMap.h"
#include "host/vehicle/MiniMapCompass.h"
#include "host/vehicle/PathFollower.h"
#include "host/vehicle/VehicleCamera.h"
#include "tests/host/vehicle/VehicleTestSupport.h"
#include "tests/support/TestContent.h"

#include <cmath>

using vehicletest::Rig;

namespace {

using Followers = vehicletest::VehicleFixture;

// The truck faces +X, so behind it means a smaller x: the camera should come to rest at x - 10 and
// y + 4.
TEST_F(Followers, TheChaseCameraSettlesBehindTheActiveVehicleAtItsHeightAndDistance) {
    yard.ground();
    Rig rig = yard.truck({0, 0.4f, 0});
    rig.truck->transform().setEulerAngles({0, 90, 0}); // facing +X
    auto& cam = engine.createObject("camera");
    auto* chase = cam.addComponent<host::VehicleCamera>();
    chase->height = 4;
    chase->distance = 10;
    // Two seconds, because the camera eases towards its place instead of jumping there.
    steps(100);
    const glm::vec3 truckAt = rig.truck->transform().position();
    const glm::vec3 at = cam.transform().position();
    EXPECT_NEAR(at.x, truckAt.x - 10, 0.05f);
    EXPECT_NEAR(at.y, truckAt.y + 4, 0.05f);
    EXPECT_NEAR(at.z, truckAt.z, 0.05f);
    // The view is tilted down at the truck, so it is not quite level. Looking from 10 m back and 4
    // m up straight at the truck's position gives 10 / √116, about 0.93.
    EXPECT_GT(glm::dot(cam.transform().forward(), glm::vec3(1, 0, 0)), 0.9f);

    // The towing settings take effect by easing out; disabled, the camera stays put.
    chase->distance = 16;
    steps(200);
    EXPECT_NEAR(cam.transform().position().x, truckAt.x - 16, 0.1f);
    chase->setEnabled(false);
    const glm::vec3 held = cam.transform().position();
    // A large jump that an enabled camera would react to within the ten steps.
    rig.truck->transform().setPosition({50, 0.4f, 50});
    steps(10);
    EXPECT_EQ(cam.transform().position(), held);
}

// The first waypoint is a destination, not the start: the train sets out from where it stands, the
// origin, and covers 5 m in the first second.
TEST_F(Followers, APathFollowerMovesAtItsSpeedAndChangesSpeedOnRequest) {
    std::vector<host::SceneObject*> points;
    for (glm::vec3 p : {glm::vec3(10, 0, 0), glm::vec3(10, 0, 10), glm::vec3(0, 0, 10)}) {
        auto& o = engine.createObject("point");
        o.transform().setPosition(p);
        points.push_back(&o);
    }
    auto& train = engine.createObject("train");
    auto* follower = train.addComponent<host::PathFollower>();
    for (auto* p : points)
        follower->waypoints.emplace_back(p);
    follower->speed = 5;
    follower->loop = false;
    steps(50); // 1 s
    EXPECT_NEAR(train.transform().position().x, 5.0f, 1e-3f);
    EXPECT_GT(glm::dot(train.transform().forward(), glm::vec3(1, 0, 0)), 0.99f);
    // Two seconds at 5 m/s is exactly the 10 m to the first point, so rounding must not leave it
    // short of the corner or carry it visibly past.
    steps(50); // reaches the first point and turns the corner exactly on time
    EXPECT_NEAR(glm::length(train.transform().position() - glm::vec3(10, 0, 0)), 0.0f, 1e-3f);
    // Zero is a valid speed: the follower waits in place and keeps its progress, so a later change
    // carries on from there.
    follower->changeSpeed(0);
    steps(50);
    EXPECT_NEAR(glm::length(train.transform().position() - glm::vec3(10, 0, 0)), 0.0f, 1e-3f);
    // 20 m are left, which takes 1 s at this speed. The extra second checks that it stops at the
    // last point, as loop is off.
    follower->changeSpeed(20);
    steps(100);
    EXPECT_TRUE(follower->finished());
    EXPECT_NEAR(glm::length(train.transform().position() - glm::vec3(0, 0, 10)), 0.0f, 1e-3f);

    host::LogCapture log;
    // A refused speed is logged and the old one kept, so the follower goes on with 20.
    follower->changeSpeed(-3);
    EXPECT_EQ(log.count("PathFollower on 'train': speed must be a finite number >= 0"), 1u);
    EXPECT_EQ(follower->speed, 20.0f);
}

// The ram is kinematic, so it keeps to its path whatever it hits, and the truck has to give way.
TEST_F(Followers, AKinematicBodyOnAPathPushesATruckAlong) {
    yard.ground();
    Rig rig = yard.truck({0, 0.4f, 0});
    auto& a = engine.createObject("a");
    a.transform().setPosition({0, 1.5f, -10});
    auto& b = engine.createObject("b");
    b.transform().setPosition({0, 1.5f, 10});
    auto& ram = engine.createObject("ram");
    ram.transform().setPosition({0, 1.5f, -10});
    ram.addComponent<host::BoxCollider>()->size = {4, 2, 1}; // it faces the way it goes: a wall across it
    ram.addComponent<host::Rigidbody>()->isKinematic = true;
    auto* path = ram.addComponent<host::PathFollower>();
    // The ram already stands on the first point, so its way to the second begins at once.
    path->waypoints = {&a, &b};
    path->speed = 3;
    path->loop = false;
    // 6 s at 3 m/s is 18 m, so the ram is at about z = 8 and still moving when the gap is
    // measured. It meets the truck's tail near z = -3.5, after some 2.2 s.
    steps(300);
    // Rolled ahead of the wall (the truck's tail is 3 m behind its middle, the wall 0.5 m thick),
    // coasting a little ahead of it, never through it.
    const float lead = rig.truck->transform().position().z - ram.transform().position().z;
    // Touching means 3 + 0.5 = 3.5 m between the middles; the bound allows 5 cm of overlap in the
    // contact.
    EXPECT_GT(lead, 3.45f);
    EXPECT_LT(lead, 5.0f);
    EXPECT_GT(rig.truck->transform().up().y, 0.99f);
}

// One step is enough, since neither follower eases. The map adds its height to the target's own, 1
// + 50 = 51.
TEST_F(Followers, TheMiniMapHangsAboveItsTargetAndTheCompassShowsItsHeading) {
    auto& truck = engine.createObject("truck");
    truck.transform().setPosition({3, 1, 4});
    truck.transform().setEulerAngles({0, 90, 0});
    auto& rig = engine.createObject("minimap");
    auto* map = rig.addComponent<host::MiniMap>();
    map->target = &truck;
    map->height = 50;
    auto& needle = engine.createObject("needle");
    auto* compass = needle.addComponent<host::MiniMapCompass>();
    compass->target = &truck;
    steps(1);
    EXPECT_LT(glm::length(rig.transform().position() - glm::vec3(3, 51, 4)), 1e-4f);
    EXPECT_LT(glm::length(rig.transform().forward() - glm::vec3(0, -1, 0)), 1e-4f);
    EXPECT_LT(glm::length(rig.transform().up() - glm::vec3(1, 0, 0)), 1e-4f); // the truck's heading is up
    EXPECT_NEAR(compass->heading(), 90.0f, 1e-3f);
    // The heading is applied as a turn about the needle's own z axis, in degrees.
    EXPECT_NEAR(needle.transform().localEulerAngles().z, 90.0f, 1e-3f);
}

// Scene data refers to other objects by path, such as "Truck/COM" and "Truck/Tyre", and these must
// resolve to the loaded objects.
TEST_F(Followers, AVehicleWrittenAsSceneDataDrives) {
    testing_support::TestContent content;
    content.buildList({"level"});
    content.scene("level", R"({"objects": [
      {"name": "Ground", "components": [{"type": "GroundCollider"}]},
      {"name": "Truck", "tag": "Player", "position": [0, 0.4, 0], "components": [
        {"type": "Rigidbody", "fields": {"mass": 1350, "centerOfMass": [0, 0.6, 0]}},
        {"type": "BoxCollider", "fields": {"size": [2.2, 0.8, 6], "center": [0, 0.9, 0]}},
        {"type": "VehicleController", "fields": {"engineTorque": 2000, "maxEngineRPM": 4000,
          "steerHelperLinearStrength": 0.6, "steerHelperAngularStrength": 0.15, "tractionHelperStrength": 0.45,
          "centerOfMassReference": "Truck/COM", "frontLeftWheelModel": "Truck/Tyre", "driveType": "RearWheels"}}],
       "children": [
         {"name": "COM", "position": [0, 0.5, 0]},
         {"name": "Tyre"},
         {"name": "FL", "position": [-1, 0.4, 2], "components": [{"type": "VehicleWheel", "fields": {"radius": 0.5}}]},
         {"name": "FR", "position": [1, 0.4, 2], "components": [{"type": "VehicleWheel", "fields": {"radius": 0.5}}]},
         {"name": "RL", "position": [-1, 0.4, -2], "components": [{"type": "VehicleWheel", "fields": {"radius": 0.5}}]},
         {"name": "RR", "position": [1, 0.4, -2], "components": [{"type": "VehicleWheel", "fields": {"radius": 0.5}}]}]},
      {"name": "Camera", "components": [{"type": "VehicleCamera", "fields": {"height": 4, "distance": 12}}]},
      {"name": "Map", "components": [{"type": "MiniMap", "fields": {"target": "Truck"}}]}
    ]})");
    host::Engine e({content.root().string()});
    // Physics goes in first and the vehicle settings second, both before the scene creates the
    // components that work with them.
    e.addModule(std::make_unique<host::PhysicsWorld>(e));
    auto& s = e.addModule(std::make_unique<host::VehicleSettings>(e));
    ASSERT_TRUE(e.scenes().loadSceneNow("level"));
    auto* controller = e.find("Truck")->getComponent<host::VehicleController>();
    // Input goes to the active vehicle, so it is named here before the throttle opens.
    s.activePlayerVehicle = controller;
    s.mobileInputMode = host::MobileInputMode::Tilt;
    s.input.throttle = 1;
    // Whole frames of 0.02 s, 3 s in total, so the camera and the map run along with the physics.
    e.runFrames(150, 0.02f);
    EXPECT_GT(e.find("Truck")->transform().position().z, 5.0f);
    // The path was given to the controller, yet the wheel holds the model. The data tells the
    // wheels apart by name and position alone, so the controller has to match the front-left one
    // itself.
    EXPECT_EQ(e.find("Truck/FL")->getComponent<host::VehicleWheel>()->wheelModel.get(), e.find("Truck/Tyre"));
    // The camera has no position or target in the data, so it can get this high only by following
    // the truck at its height of 4.
    EXPECT_GT(e.find("Camera")->transform().position().y, 3.0f);
}

} // namespace
