/*
 * Loads one JSON scene in which bus, stop, zone and scenery components are named by type and
 * filled field by field, then reads a few values back from the live objects. SceneDataScene does
 * the work in its constructor: it registers the host classes, calls the registration function it
 * is given, stores the text as the scene "level" and loads it. The text is therefore most of the
 * test, and the checks after the load sample different kinds of field: an enum, a component
 * reference, a flag and a list. A field renamed in a class must be renamed in the text too.
 */
#include "game/missions/RegisterBusAndScenery.h"
#include "game/missions/arrowCortine.h"
#include "game/missions/manController.h"
#include "game/missions/parkManager.h"
#include "game/missions/transformerPoint.h"
#include "tests/game/missions/SceneDataScene.h"

#include <gtest/gtest.h>

namespace {

// Every class of the bus stops, zones and scenery, named in scene data with its fields by their
// bound names: a missing registration or a misspelt field fails the strict load.
constexpr const char* kScene = R"({"objects": [
  {"name": "bus", "components": [
     {"type": "Rigidbody"}, {"type": "VehicleController"}, {"type": "Animator"},
     {"type": "myWayPoints", "fields": {"allWayPoints": ["w0"], "dropWayPoints": ["w0"]}},
     {"type": "myHandController", "fields": {"controller": "bus", "hands": "bus", "steeringWheel": "bus"}}]},
  {"name": "w0"},
  {"name": "stop", "components": [{"type": "parkManager", "fields": {
     "completeCheckPoint": true, "actionCamera": null, "drivingCamera": "w0", "minimumParkingOffset": -1,
     "maximumParkingOffset": 20, "busSpeed": 5, "gateButton": "w0", "controller": null,
     "myallPassanger": ["man"], "myPassanger": 1, "myDropPassanger": 0, "drops": 0, "dropMyPassangerPlz": [],
     "park": false, "leaveall": false, "activeNext": null}}]},
  {"name": "man", "tag": "pick", "components": [{"type": "manController", "fields": {
     "myState": "walk", "moveSpeed": 2, "direction": [0, 0, 1], "walk": false, "idle": true, "sit": false,
     "mySpeed": 0, "myAnim": "bus", "busWayPoint": "bus", "pointIndex": 0, "mySeatIndex": 1, "seats": null,
     "myPickPoint": "stop", "myDropPoint": "stop", "arrived": false, "drop": false}}]},
  {"name": "doors", "components": [
     {"type": "gateManager", "fields": {"currentPoint": "stop", "drivingCamera": "w0", "actionCamera": null,
      "gateButton": "w0", "backGateAnim": "bus", "frontGateAnim": "bus", "open": false,
      "sprte": ["open", "closed"], "gateImage": null, "door": false}},
     {"type": "busFinderIncomplete", "fields": {"mGateManager": "doors"}}]},
  {"name": "ways", "components": [
     {"type": "indexChanger", "fields": {"index": 1, "myTag": "pick", "thisIsDroper": true, "controller": null}},
     {"type": "dropIndexChanger", "fields": {"index": 0, "myTag": "drop"}},
     {"type": "pleaseSit"}, {"type": "droped", "fields": {"myTag": "drop"}},
     {"type": "destroyMan", "fields": {"myTag": "change"}}, {"type": "myParent", "fields": {"myParentt": "w0"}}]},
  {"name": "zones", "components": [
     {"type": "resetPlayer", "fields": {"currentCheckPoint": "w0", "currentPlayer": null,
      "checkpointergetter": "zones"}},
     {"type": "checkPointgeter", "fields": {"resetPlayr": "zones"}},
     {"type": "iAmCheckPoint", "fields": {"mReset": "zones"}},
     {"type": "timeScalee", "fields": {"actionCamera": "camera"}},
     {"type": "transformerPoint", "fields": {"actionCamera": "camera", "drivingCamera": "w0", "b": null,
      "action": true}},
     {"type": "com"}, {"type": "PathFollower"},
     {"type": "controller", "fields": {"mMove": "zones", "stopSpeed": 0, "moveSpeed": 4}},
     {"type": "START_ACTION", "fields": {"controlsCanvas": "w0", "actionCamera": "camera", "mainCamera": "w0"}}]},
  {"name": "camera", "components": [{"type": "lookat", "fields": {"target": "bus"}},
     {"type": "CameraRotate", "fields": {"speed": 10}}, {"type": "RotateAround", "fields": {"Speed": 20}}]},
  {"name": "scenery", "components": [
     {"type": "iamchildof"}, {"type": "destroyAfter", "fields": {"destroyTime": 60, "timer": 0}}, {"type": "HIDEME"},
     {"type": "SnowManMove", "fields": {"Uperlimit": 2, "Lowerlimit": 0, "MoveSpeed": 1, "moveUpward": false,
      "movedownward": true}},
     {"type": "MeshRenderer"}, {"type": "ParticleSystem"},
     {"type": "UvScroll", "fields": {"scrollSpeed_u": 0.1, "scrollSpeed_v": 0.2, "rend": null}},
     {"type": "C_ky_matControl", "fields": {"thisMat": null, "prpName": "_Glow", "prpValue": 0, "prpValueBck": 0,
      "prpValueDynSpd": 1, "prpValueMax": 1, "thisPS": null, "particleTimeBck": 0, "resetFlg": false}},
     {"type": "arrowCortine", "fields": {"sets": ["w0", "camera"], "waitTime": 0.5, "index": 1}},
     {"type": "Animation"}, {"type": "parachuitcontroller", "fields": {"anim": "scenery", "parasuit": "w0"}},
     {"type": "PagedScroller"}, {"type": "ChangeMyScreen", "fields": {"scrool": null, "limit": 2}}]}
]})";

TEST(MissionsSceneData, EveryBusZoneAndSceneryClassLoadsByItsBoundNames) {
    // The registration function is passed as a pointer and not called here, because it has to run
    // inside the constructor, before the load looks the type names up. The scene object owns the
    // engine, so the components fetched below live only as long as it does.
    SceneDataScene scene(kScene, registerBusAndSceneryClasses);
    // A failed load ends the test here: at() dereferences what findPath returns without a check,
    // and the lines below use the components the same way.
    ASSERT_TRUE(scene.loaded);
    auto* man = scene.at("man").getComponent<manController>();
    // The text gives the enum as the word "walk", so this checks that the word maps to its
    // enumerator. The flag also called walk is false in the same data and is a separate field.
    EXPECT_EQ(man->myState, state::walk);
    // The text names only the object "stop", so the loader has to pick the component on it that
    // fits the field. Comparing addresses shows that the reference leads to the component in the
    // scene and not to a copy.
    EXPECT_EQ(man->myPickPoint.get(), scene.at("stop").getComponent<parkManager>());
    EXPECT_TRUE(scene.at("zones").getComponent<transformerPoint>()->action);
    // The two entries are "w0" and "camera", objects defined elsewhere in the text.
    EXPECT_EQ(scene.at("scenery").getComponent<arrowCortine>()->sets.size(), 2u);
}

} // namespace
