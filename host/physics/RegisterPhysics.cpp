/*
 * Enters the physics components into the shared class registry, one call per class.
 */
#include "host/physics/RegisterPhysics.h"

#include "host/physics/BoxCollider.h"
#include "host/physics/CapsuleCollider.h"
#include "host/physics/ConfigurableJoint.h"
#include "host/physics/GroundCollider.h"
#include "host/physics/Rigidbody.h"
#include "host/physics/SphereCollider.h"

namespace host {

void registerPhysicsClasses() {
    // A component class left out of this list is not registered here, even if its header is
    // included.
    auto& r = ClassRegistry::instance();
    REGISTER_CLASS(r, Rigidbody);
    REGISTER_CLASS(r, BoxCollider);
    REGISTER_CLASS(r, SphereCollider);
    REGISTER_CLASS(r, CapsuleCollider);
    REGISTER_CLASS(r, GroundCollider);
    REGISTER_CLASS(r, ConfigurableJoint);
}

} // namespace host
