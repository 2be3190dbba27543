/*
 * Loads a small level written as scene data and checks that the truck's components accept every
 * field by the name the data uses. The scene is one JSON constant in which objects refer to each
 * other by path, such as "truck/wheel" for a child of the truck. The test registers the component
 * classes, loads the scene, runs two frames and expects a silent log. It then looks at the switch
 * manager to see that a path became a reference to the right component.
 */
#include "game/garage/RegisterBodies.h"
#include "game/garage/bodies.h"
#include "game/missions/RegisterMissions.h"
#include "game/truck/RegisterTruck.h"
#include "game/truck/TruckSwitchManager.h"
#include "game/truck/nos.h"
#include "host/anim/RegisterAnim.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneManager.h"
#include "host/core/SceneObject.h"
#include "host/physics/RegisterPhysics.h"
#include "host/prefs/PrefsStore.h"
#include "host/ui/RegisterUi.h"
#include "host/vehicle/RegisterVehicle.h"
#include "host/vehicle/VehicleController.h"
#include "tests/support/TestContent.h"

#include <gtest/gtest.h>

namespace {

// Every field name the level scene uses for the truck, written as scene data: a renamed or
// unregistered field fails the strict load.
constexpr const char* kLevel = R"({"objects": [
  {"name": "truck", "active": false, "components": [
    {"type": "Rigidbody", "fields": {"mass": 3000}},
    {"type": "VehicleController"},
    {"type": "nos", "fields": {"nitros": "truck/flame", "nosButton": "nosButton", "forceDirection": [0, 0, 1],
      "root": "truck", "magnitudeOfForce": 5000, "chaseCamera": "camera", "noss": false, "fillImage": "gauge",
      "fillAmount": 0.2, "maxFieldOfView": 75, "minFieldOfView": 60, "fieldChangeFactor": 0.5,
      "wheel_colliders": ["truck/wheel"], "ok": false}},
    {"type": "bodies", "fields": {"myCarBodies": [
        {"carParts": ["truck/part"], "wheelPoints": ["truck/point"], "wheelModels": ["truck/model"], "nitro": "truck/flame"}],
      "wheelColldiers": ["truck/wheel"], "controllerV3": "truck", "changeEffect": null, "coms": [], "index": 0}},
    {"type": "ChangeMaterialOfTruck", "fields": {"Trucktextues": ["red"], "TruckMaterial": null}}],
   "children": [
    {"name": "flame", "active": false},
    {"name": "wheel", "components": [{"type": "VehicleWheel"}]},
    {"name": "part", "components": [{"type": "MeshRenderer"}]},
    {"name": "point"}, {"name": "model"}]},
  {"name": "nosButton"},
  {"name": "gauge", "components": [{"type": "Image"}]},
  {"name": "camera", "components": [{"type": "Camera"}, {"type": "lookat"}]},
  {"name": "miniMap", "components": [{"type": "MiniMap"}, {"type": "MiniMapCompass"}]},
  {"name": "modes", "components": [{"type": "Outline"}]},
  {"name": "pickup", "components": [{"type": "rotateNitro", "fields": {"R_Direction": [0, 90, 0], "speed": 1}}]},
  {"name": "gears", "components": [{"type": "Scrollbar"}, {"type": "gearManager", "fields": {"gearSlider": "gears", "imagee": ["gauge", "gears/low"]}}],
   "children": [{"name": "low", "components": [{"type": "Image"}]}]},
  {"name": "manager", "components": [{"type": "TruckSwitchManager", "fields": {
    "currentTruck": null, "mNos": null, "whichPlayer": 0, "target": "miniMap", "compassTaget": "miniMap",
    "allOutLIne": ["modes", "modes", "modes"], "p1": "truck", "ctarget": "camera", "testing": false, "body": "truck"}}]}
]})";

TEST(TruckSceneData, LevelTruckLoadsStrictlyByItsFieldNames) {
    testing_support::TestContent content;
    content.buildList({"level"});
    content.scene("level", kLevel);
    // Declared before the engine, which holds only a plain pointer to the store, so the store is
    // destroyed after it.
    auto prefs = host::PrefsStore::openInMemory();
    host::Engine engine({content.root().string(), prefs.get()});
    // The scene names its components by type, so these calls have to come before the load.
    host::registerPhysicsClasses();
    host::registerVehicleClasses();
    host::registerUiClasses();
    host::registerAnimClasses();
    registerTruckClasses();
    registerBodiesClasses();
    registerMissionsClasses();
    // Set up ahead of the load, so that messages about unknown types, fields or paths are caught
    // as well as those from the two frames.
    host::LogCapture log;
    ASSERT_TRUE(engine.scenes().loadSceneNow("level"));
    engine.runFrames(2);
    // Warnings count too, not just errors: a load that succeeds but complains about one entry
    // still fails here.
    EXPECT_EQ(log.countAtLeast(host::LogLevel::Warning), 0u);
    auto* manager = TruckSwitchManager::instance.get();
    ASSERT_NE(manager, nullptr);
    // The data gives only the path "truck". The field's type decides what it resolves to, here the
    // bodies component on that object, even though the truck is inactive.
    EXPECT_EQ(manager->body.get(), engine.findPath("truck")->getComponent<bodies>());
    // The data leaves currentTruck null and sets p1, so this value was filled in by the manager
    // while it started.
    EXPECT_EQ(manager->currentTruck.get(), engine.findPath("truck"));
}

} // namespace
