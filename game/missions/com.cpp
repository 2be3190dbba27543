/*
 * Swaps a truck's mass and centre-of-mass reference while it overlaps a trigger volume. Both
 * trigger callbacks resolve the collider to a body switcher and funnel into apply, differing only
 * in the marker index and the mass they pass.
 */
#include "game/missions/com.h"

#include "game/garage/bodies.h"
#include "game/missions/TruckBodies.h"
#include "game/progress/SceneRefs.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "host/physics/Rigidbody.h"
#include "host/vehicle/VehicleController.h"

#include <string>

namespace {
constexpr float kInsideMass = 50000.0f; ///< kg
constexpr float kTruckMass = 1350.0f;   ///< kg
constexpr std::size_t kOrdinaryMarker = 0;
constexpr std::size_t kInsideMarker = 1;
} // namespace

void com::onTriggerStay(host::Collider& other) {
    if (bodies* truck = missions::truckBodies(other)) apply(*truck, kInsideMarker, kInsideMass);
}

void com::onTriggerExit(host::Collider& other) {
    if (bodies* truck = missions::truckBodies(other)) apply(*truck, kOrdinaryMarker, kTruckMass);
}

void com::apply(bodies& truck, std::size_t marker, float mass) {
    host::VehicleController* controller = truck.object().getComponent<host::VehicleController>();
    // The body switcher's own controllerV3 is the fallback when its object carries no controller
    // component.
    if (!controller) controller = truck.controllerV3.get();
    // A list with one entry fails this test for marker 1: the reference is left alone, but the
    // mass below is still set.
    if (marker < truck.coms.size() && truck.coms[marker]) {
        if (controller) controller->centerOfMassReference = truck.coms[marker];
    } else if (!m_reportedMarkers) {
        m_reportedMarkers = true;
        host::logError(progress::describe(*this) + ": the truck's bodies on '" + truck.object().path() +
                       "' has no coms/" + std::to_string(marker) + "; its centre of mass stays where it is");
    }
    // The truck object's own rigidbody is looked up only when neither controller source gave one.
    host::Rigidbody* body =
        controller ? controller->rigidbody() : truck.object().getComponent<host::Rigidbody>();
    if (body) body->mass = mass;
}

void com::bind(host::ClassBinder<com>&) {}
