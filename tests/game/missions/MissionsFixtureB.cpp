/*
 * Adds a complete player truck to the base level and resets the further static state that the bus,
 * zone and scenery tests touch. The base constructor has already run, so the ground and the level
 * controller exist when this one starts. playerTruck() fills the shared `truck` record, through
 * which tests reach the body, the controller, the markers and the change counter.
 */
#include "tests/game/missions/MissionsFixtureB.h"

#include "game/garage/bodies.h"
#include "game/missions/gateManager.h"
#include "game/missions/myWayPoints.h"
#include "game/truck/TruckSwitchManager.h"
#include "host/core/Engine.h"
#include "host/device/Device.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/Rigidbody.h"
#include "host/vehicle/VehicleController.h"

#include <string>

namespace missionstest {

MissionsFixtureB::MissionsFixtureB() {
    // Makes the test's own component known to the engine before playerTruck() adds it.
    REGISTER_CLASS(host::ClassRegistry::instance(), EnableCounter);
    // Body changes draw from the device's random numbers inside physics events, where no module
    // may be added: the device is there from the start, seeded so runs repeat.
    host::Device::of(engine).seedRandom(7);
    gateManager::instance = nullptr;
    myWayPoints::instance = nullptr;
    TruckSwitchManager::SELECTED_TRUCK = 0;
}

MissionsFixtureB::~MissionsFixtureB() {
    gateManager::instance = nullptr;
    myWayPoints::instance = nullptr;
}

// Meant for one call per test: a second would overwrite the `truck` record and add another switch
// manager.
Truck& MissionsFixtureB::playerTruck(glm::vec3 position, glm::vec3 velocity) {
    auto& o = glider("truck", "Player", position, velocity, {2, 1, 4}, 1350);
    truck.object = &o;
    truck.body = o.getComponent<host::Rigidbody>();
    truck.controller = o.addComponent<host::VehicleController>();
    truck.switcher = o.addComponent<bodies>();
    truck.switcher->controllerV3 = truck.controller;
    truck.switcher->myCarBodies.resize(bodies::bodyCount);
    // Each body gets a root and four wheels, the only parts filled in here. Wheel names repeat
    // from body to body, so a wheel is told apart by its parent.
    for (int b = 0; b < bodies::bodyCount; ++b) {
        auto& root = engine.createObject("body" + std::to_string(b), &o);
        for (int w = 0; w < 4; ++w)
            truck.switcher->myCarBodies[static_cast<std::size_t>(b)].wheelModels.push_back(
                &engine.createObject("wheel" + std::to_string(w), &root));
    }
    truck.comOrdinary = &engine.createObject("com0", &o);
    truck.comInZone = &engine.createObject("com1", &o);
    truck.comInZone->transform().setLocalPosition({0, -1, 0});
    // The order matters: index 0 is the ordinary marker and index 1 the one used inside a zone, 1
    // m below the truck's origin.
    truck.switcher->coms = {truck.comOrdinary, truck.comInZone};
    auto& effect = engine.createObject("changeEffect");
    effect.setActive(false); // so every enable counted is a body change
    truck.changes = effect.addComponent<EnableCounter>();
    truck.switcher->changeEffect = &effect;

    auto* trucks = engine.createObject("TruckSwitchManager").addComponent<TruckSwitchManager>();
    // Set before the next frame runs, which is when the truck becomes the active one.
    trucks->p1 = &o;
    return truck;
}

host::SceneObject& MissionsFixtureB::kinematicBox(const std::string& name, const std::string& tag,
                                                  glm::vec3 position, glm::vec3 size,
                                                  host::SceneObject* parent) {
    auto& o = engine.createObject(name, parent);
    o.setTag(tag);
    // Sets the world position after parenting, so `position` is not an offset from the parent.
    o.transform().setPosition(position);
    o.addComponent<host::BoxCollider>()->size = size;
    o.addComponent<host::Rigidbody>()->isKinematic = true;
    return o;
}

} // namespace missionstest
