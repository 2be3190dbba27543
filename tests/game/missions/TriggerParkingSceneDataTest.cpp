/*
 * Loads one JSON scene through SceneDataScene with the classes that registerMissionsClasses adds,
 * then reads a few loaded fields back. The load is the main check, and the later expectations
 * sample how values arrive: a number, a list, a boolean and a reference to another component.
 * Objects in the scene name each other by path, so renaming one means changing the fields that
 * point to it. EuroTruckJoint also publishes itself through a static, which the test clears at the
 * end.
 */
#include "game/missions/EuroTruckJoint.h"
#include "game/missions/ParkingManager.h"
#include "game/missions/ParkingTrigger.h"
#include "game/missions/RegisterMissions.h"
#include "game/missions/finish.h"
#include "game/missions/trailerAttached.h"
#include "tests/game/missions/SceneDataScene.h"

#include <gtest/gtest.h>

namespace {

// Every trigger, parking, trailer and cargo class named in scene data with each of its fields by
// the bound name: a missing registration or a misspelt field fails the strict load.
constexpr const char* kScene = R"({"objects": [
  {"name": "truck", "tag": "Player", "components": [
     {"type": "Rigidbody"}, {"type": "BoxCollider"}, {"type": "VehicleController"}],
   "children": [{"name": "wheel", "components": [{"type": "VehicleWheel"}]}]},
  {"name": "cameras", "components": [{"type": "VehicleCamera"}, {"type": "lookat", "fields": {"target": "truck"}}]},
  {"name": "destination", "components": [{"type": "BoxCollider", "fields": {"isTrigger": true}},
     {"type": "DestinationManager", "fields": {"mGameManager": null, "playerRigidbody": null,
      "fireWorks": "cameras", "carCamra": "cameras", "DestinationCamra": "cameras", "Tag": "Player"}}]},
  {"name": "line", "components": [{"type": "finish", "fields": {"followCamera": "cameras",
      "truckController": "truck", "wheel_colliders": ["truck/wheel"], "lookatt": "cameras", "_NOS": null}},
     {"type": "levelFaild", "fields": {"cam": "cameras", "followCamera": "cameras"}},
     {"type": "levelup"}]},
  {"name": "crate", "tag": "cargo", "components": [{"type": "iamDown", "fields": {"resetbtn": null}},
     {"type": "off_parachut", "fields": {"parachuit": "cameras"}}]},
  {"name": "bay", "components": [{"type": "MeshRenderer"}, {"type": "Text"},
     {"type": "ParkingManager", "fields": {"t1": false, "t2": false, "TimerCountMen": "cameras",
      "CountDownText": "bay", "Controller": null, "isFinish": false, "FinisheD": false, "Score": false,
      "canLoadinnn": false, "endTime": 0, "ParkRenderer": "bay", "VehcleParked": false, "controlsCanvas": null}},
     {"type": "ParkingTrigger", "fields": {"tNum": 2, "warning": "bay", "tManager": "bay"}}]},
  {"name": "trailer", "tag": "Trailer", "components": [{"type": "Rigidbody"}, {"type": "ConfigurableJoint"},
     {"type": "trailerAttached", "fields": {"attached": false, "mCamera": "cameras", "height": 4, "distance": 16}},
     {"type": "EuroTruckJoint", "fields": {"_ConfigurableJoint": "trailer", "TruckEngine": "truck",
      "parent": "trailer", "attached": false, "arrow": "cameras", "trailerPoint": "truck", "trailer": "trailer",
      "boundary": "cameras"}}]},
  {"name": "cargo", "components": [{"type": "cargoManager"}], "children": [{"name": "set0", "active": false}]}
]})";

TEST(TriggerParkingSceneData, EveryClassLoadsByItsBoundNames) {
    SceneDataScene scene(kScene, registerMissionsClasses);
    // Stops the test here on a failed load, because the lines below dereference components that
    // would then be absent.
    ASSERT_TRUE(scene.loaded);
    host::SceneObject& trailer = scene.at("trailer");
    EXPECT_EQ(EuroTruckJoint::instance.get(), trailer.getComponent<EuroTruckJoint>());
    EXPECT_FLOAT_EQ(trailer.getComponent<trailerAttached>()->distance, 16);
    // The list holds the single path "truck/wheel", so one entry shows that a child object's
    // component resolves inside an array field.
    EXPECT_EQ(scene.at("line").getComponent<finish>()->wheel_colliders.size(), 1u);
    auto* bay = scene.at("bay").getComponent<ParkingManager>();
    EXPECT_FALSE(bay->canLoadinnn);
    // The data gives only the object name "bay"; the typed field must end up holding the
    // ParkingManager on that object, not the object itself.
    EXPECT_EQ(scene.at("bay").getComponent<ParkingTrigger>()->tManager.get(), bay);
    // The static outlives this scene, so it is reset to keep a later test in the same process from
    // starting with this trailer.
    EuroTruckJoint::instance = nullptr;
}

} // namespace
