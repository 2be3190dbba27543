/*
 * Builds the level the mission tests share and makes the boxes that move or stand in it. The
 * constructor registers the classes, resets the static state, then lays the ground and starts a
 * level controller with two menus. Tests read the outcome from those menus through completed() and
 * failed(), so the menus must be hidden before a test begins. The static pointers are cleared
 * again at the end because they outlive each test's engine.
 */
#include "tests/game/missions/MissionsFixtureA.h"

#include "game/missions/EuroTruckJoint.h"
#include "game/missions/RegisterMissions.h"
#include "game/progress/GameManager.h"
#include "game/progress/PlayerPositionManager.h"
#include "game/truck/TruckSwitchManager.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/GroundCollider.h"
#include "host/physics/RegisterPhysics.h"
#include "host/physics/Rigidbody.h"
#include "host/vehicle/VehicleSettings.h"
#include "tests/support/PhysicsObjects.h"

namespace missionstest {

// `world` can be taken from `engine` here because the header declares the engine first, and
// members are built in that order.
MissionsFixtureA::MissionsFixtureA() : world(host::PhysicsWorld::of(engine)) {
    host::registerPhysicsClasses();
    registerMissionsClasses();
    host::VehicleSettings::of(engine);
    PlayerPositionManager::currentLevel = 0;
    EuroTruckJoint::instance = nullptr;
    TruckSwitchManager::instance = nullptr;

    engine.createObject("ground").addComponent<host::GroundCollider>();
    // The controller wakes once its menus are set, so it hides them itself.
    auto& level = engine.createObject("GameManager");
    // Kept inactive until both menu pointers are set; waking it earlier would run it without them.
    level.setActive(false);
    completeMenu = &engine.createObject("levelCompleteMenu", &level);
    failedMenu = &engine.createObject("levelFailedMenu", &level);
    gameManager = level.addComponent<GameManager>();
    gameManager->levelCompleteMenu = completeMenu;
    gameManager->levelFailedMenu = failedMenu;
    level.setActive(true);
    // One frame lets the controller start and hide its menus, so completed() and failed() begin as
    // false.
    steps(1);
}

// Runs before the members are destroyed, so these pointers are already null while the engine is
// torn down.
MissionsFixtureA::~MissionsFixtureA() {
    EuroTruckJoint::instance = nullptr;
    TruckSwitchManager::instance = nullptr;
}

bool MissionsFixtureA::completed() const {
    return completeMenu->activeSelf();
}

bool MissionsFixtureA::failed() const {
    return failedMenu->activeSelf();
}

host::SceneObject& MissionsFixtureA::glider(const std::string& name, const std::string& tag,
                                            glm::vec3 position, glm::vec3 velocity, glm::vec3 size,
                                            float mass) {
    host::SceneObject& o = testing_support::box(engine, name, position, size, mass);
    o.setTag(tag);
    auto* body = o.getComponent<host::Rigidbody>();
    // Without gravity the body keeps its height and the velocity set here, so a test can work out
    // arrival times as distance over speed.
    body->useGravity = false;
    body->setVelocity(velocity);
    return o;
}

host::SceneObject& MissionsFixtureA::triggerBox(const std::string& name, glm::vec3 position, glm::vec3 size) {
    return testing_support::triggerBox(engine, name, position, size);
}

host::SceneObject& MissionsFixtureA::solidBox(const std::string& name, const std::string& tag,
                                              glm::vec3 position, glm::vec3 size) {
    host::SceneObject& o = testing_support::box(engine, name, position, size);
    o.setTag(tag);
    return o;
}

} // namespace missionstest
