/*
 * Runs one bus stop. While a vehicle stays in the volume, each trigger call first tests for a halt
 * and then, if the level's gate is open, sends the passengers due here walking; each of the two
 * happens once. Halting registers this stop as the gate's `currentPoint`. The seats count
 * `myPassanger` down and call activeBus to offer the door button again. A delayed call after start
 * fetches the bus's action camera for both this stop and the gate.
 */
#include "game/missions/parkManager.h"

#include "game/missions/gateManager.h"
#include "game/missions/manController.h"
#include "game/progress/SceneRefs.h"
#include "game/truck/TruckSwitchManager.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "host/physics/Collider.h"
#include "host/physics/Rigidbody.h"
#include "host/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
constexpr float kFindBusDelay = 1.0f;         ///< game seconds: the bus is the active truck by then
constexpr std::size_t kActionCameraChild = 5; ///< the bus's sixth child

// The collider's own object is tried first, then the object of the rigid body it belongs to, so a
// child collider of the bus still leads to its vehicle; null when neither has one.
host::VehicleController* vehicleOf(host::Collider& other) {
    if (auto* found = other.object().getComponent<host::VehicleController>()) return found;
    host::Rigidbody* body = other.attachedRigidbody();
    return body ? body->object().getComponent<host::VehicleController>() : nullptr;
}

/// Unsigned angle between two directions, degrees 0..180.
float angleBetween(glm::vec3 a, glm::vec3 b) {
    const float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-6f || lb < 1e-6f) return 0;
    // Rounding can push the cosine just past 1, where acos gives NaN, hence the clamp.
    // Perpendicular vectors of lengths 2 and 3 give 0 / 6, so 90 degrees.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)));
}
} // namespace

void parkManager::start() {
    invoke("getActionCaamera", kFindBusDelay);
}

void parkManager::onTriggerStay(host::Collider& other) {
    host::VehicleController* bus = vehicleOf(other);
    if (!bus) return;
    controller = bus;
    const float angle = angleBetween(bus->transform().forward(), transform().forward());
    // With offsets 0 and 20, a difference of 12 passes but exactly 0 or 20 does not. `park` then
    // bars a second halt.
    if (minimumParkingOffset < angle && angle < maximumParkingOffset && bus->speed() < busSpeed && !park)
        stopTheBus(*bus);
    const gateManager* gate = gateManager::instance.get();
    if (gate && gate->open && !leaveall) sendOffDropPassengers();
}

void parkManager::stopTheBus(host::VehicleController& bus) {
    park = true;
    bus.canControl = false;
    progress::setActive(drivingCamera, false, *this, "drivingCamera");
    progress::setActive(actionCamera, true, *this, "actionCamera");
    if (gateManager* gate = gateManager::instance.get())
        gate->currentPoint = this;
    else
        host::logError(progress::describe(*this) +
                       ": the bus stopped, but the level has no gateManager for the doors");
    progress::setActive(gateButton, true, *this, "gateButton");
}

void parkManager::sendOffDropPassengers() {
    for (std::size_t i = 0; i < dropMyPassangerPlz.size(); ++i) {
        host::SceneObject* seated = dropMyPassangerPlz[i].get();
        manController* passenger = seated ? seated->getComponent<manController>() : nullptr;
        if (passenger)
            passenger->myState = state::walk;
        else
            host::logError(progress::describe(*this) + ": 'dropMyPassangerPlz/" + std::to_string(i) +
                           "' is not a passenger; nobody gets off for it");
    }
    // Set even when entries were wrong, so the errors are logged once rather than on every trigger
    // call.
    leaveall = true;
}

// Empty references are skipped without a message. `myPassanger` does not change here; it falls as
// each passenger sits down.
void parkManager::moveAllPassangers() {
    for (const auto& waiting : myallPassanger)
        if (manController* passenger = waiting.get()) passenger->myState = state::walk;
}

// With 0 left to board and 2 of 2 dropped the button shows; at 1 of 2 the call does nothing, so it
// can be made after each change.
void parkManager::activeBus() {
    if (myPassanger == 0 && drops == myDropPassanger)
        progress::setActive(gateButton, true, *this, "gateButton");
}

void parkManager::getActionCaamera() {
    TruckSwitchManager* trucks = TruckSwitchManager::instance.get();
    host::SceneObject* bus = trucks ? trucks->currentTruck.get() : nullptr;
    host::SceneObject* camera = bus ? bus->child(kActionCameraChild) : nullptr;
    if (!camera) {
        host::logError(
            progress::describe(*this) +
            ": there is no active bus with an action camera (its sixth child) to show at the stop");
        return;
    }
    actionCamera = camera;
    if (gateManager* gate = gateManager::instance.get()) gate->actionCamera = camera;
}

void parkManager::bind(host::ClassBinder<parkManager>& b) {
    FIELD(b, completeCheckPoint);
    FIELD(b, actionCamera);
    FIELD(b, drivingCamera);
    FIELD(b, minimumParkingOffset);
    FIELD(b, maximumParkingOffset);
    FIELD(b, busSpeed);
    FIELD(b, gateButton);
    FIELD(b, controller);
    FIELD(b, myallPassanger);
    FIELD(b, myPassanger);
    FIELD(b, myDropPassanger);
    FIELD(b, drops);
    FIELD(b, dropMyPassangerPlz);
    FIELD(b, park);
    FIELD(b, leaveall);
    FIELD(b, activeNext);
    METHOD(b, moveAllPassangers);
    METHOD(b, activeBus);
    METHOD(b, getActionCaamera);
}
