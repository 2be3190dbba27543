#pragma once

namespace host {

/// Registers the physics components for scene data: Rigidbody, the colliders, ConfigurableJoint.
void registerPhysicsClasses();

} // namespace host
