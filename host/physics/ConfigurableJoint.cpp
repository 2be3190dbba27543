/*
 * Registers the joint with the physics world while it is enabled; it counts as active only once
 * its proxy holds a constraint.
 */
#include "host/physics/ConfigurableJoint.h"

#include "host/physics/PhysicsInternal.h"
#include "host/physics/PhysicsWorld.h"

namespace host {

ConfigurableJoint::~ConfigurableJoint() {
    if (m_world) m_world->detach(*this);
}

void ConfigurableJoint::onEnable() {
    PhysicsWorld::of(engine()).attach(*this);
}

void ConfigurableJoint::onDisable() {
    if (m_world) m_world->detach(*this);
}

bool ConfigurableJoint::isActive() const {
    return m_proxy && m_proxy->constraint;
}

} // namespace host
