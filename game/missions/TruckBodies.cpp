/*
 * Finds the truck-body switcher behind a collider by trying two objects in turn.
 */
#include "game/missions/TruckBodies.h"

#include "game/garage/bodies.h"
#include "host/core/SceneObject.h"
#include "host/physics/Collider.h"
#include "host/physics/Rigidbody.h"

namespace missions {

bodies* truckBodies(host::Collider& other) {
    if (auto* found = other.object().getComponent<bodies>()) return found;
    // Covers a collider on a child object, whose rigid body sits on the object that carries the
    // switcher.
    host::Rigidbody* body = other.attachedRigidbody();
    return body ? body->object().getComponent<bodies>() : nullptr;
}

} // namespace missions
