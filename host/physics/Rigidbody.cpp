/*
 * Passes a component's velocity, force and sleep calls on to the Bullet body in its proxy, which
 * exists only while the component is attached. Velocities go straight to a body that physics moves
 * and otherwise wait in the proxy. Forces, impulses and torques are summed in the proxy's pending
 * fields, even when the body exists. Without a proxy, setters do nothing and getters return zero
 * or false.
 */
#include "host/physics/Rigidbody.h"

#include "host/core/SceneObject.h"
#include "host/physics/PhysicsInternal.h"
#include "host/physics/PhysicsWorld.h"

namespace host {

using physics_detail::toBt;
using physics_detail::toGlm;

namespace {

/// The Bullet body when it exists and physics moves it.
btRigidBody* movable(const physics_detail::BodyProxy* p) {
    return p && p->body && p->inWorld && !p->kinematic ? p->body.get() : nullptr;
}

} // namespace

// Covers a component destroyed while still attached; after a detach, or once the world is gone,
// m_world is null.
Rigidbody::~Rigidbody() {
    if (m_world) m_world->detach(*this);
}

void Rigidbody::onEnable() {
    PhysicsWorld::of(engine()).attach(*this);
}

void Rigidbody::onDisable() {
    if (m_world) m_world->detach(*this);
}

glm::vec3 Rigidbody::velocity() const {
    if (btRigidBody* b = movable(m_proxy)) return toGlm(b->getLinearVelocity());
    // A velocity set before the body is simulated reads back from the pending value, except on a
    // kinematic body, which reads zero.
    if (m_proxy && m_proxy->pendingVelocity && !isKinematic) return *m_proxy->pendingVelocity;
    return glm::vec3(0.0f);
}

void Rigidbody::setVelocity(glm::vec3 v) {
    if (btRigidBody* b = movable(m_proxy)) {
        b->setLinearVelocity(toBt(v));
        // Setting a velocity does not wake a Bullet body, and a sleeping one would not move.
        b->activate(true);
    } else if (m_proxy) {
        m_proxy->pendingVelocity = v;
    }
}

glm::vec3 Rigidbody::angularVelocity() const {
    if (btRigidBody* b = movable(m_proxy)) return toGlm(b->getAngularVelocity());
    if (m_proxy && m_proxy->pendingAngularVelocity && !isKinematic) return *m_proxy->pendingAngularVelocity;
    return glm::vec3(0.0f);
}

void Rigidbody::setAngularVelocity(glm::vec3 w) {
    if (btRigidBody* b = movable(m_proxy)) {
        b->setAngularVelocity(toBt(w));
        b->activate(true);
    } else if (m_proxy) {
        m_proxy->pendingAngularVelocity = w;
    }
}

glm::vec3 Rigidbody::pointVelocity(glm::vec3 worldPoint) const {
    // Adds the spin's share, angular velocity cross the offset from the centre of mass: turning at
    // (0, 2, 0) with an offset of (3, 0, 0) adds (0, 0, -6).
    if (btRigidBody* b = movable(m_proxy))
        return toGlm(b->getVelocityInLocalPoint(toBt(worldPoint) - b->getCenterOfMassPosition()));
    return velocity();
}

void Rigidbody::addForce(glm::vec3 force, ForceMode mode) {
    if (!m_proxy) return;
    switch (mode) {
    case ForceMode::Force:
        m_proxy->pendingForce += force;
        break;
    case ForceMode::Acceleration:
        // Mass is applied at the time of the call: an acceleration of 3 on a mass of 200 adds a
        // force of 600.
        m_proxy->pendingForce += force * mass;
        break;
    case ForceMode::Impulse:
        m_proxy->pendingImpulse += force;
        break;
    case ForceMode::VelocityChange:
        m_proxy->pendingImpulse += force * mass;
        break;
    }
}

void Rigidbody::addRelativeForce(glm::vec3 force, ForceMode mode) {
    addForce(worldPose(object()).rotation * force, mode);
}

void Rigidbody::addForceAtPosition(glm::vec3 force, glm::vec3 worldPoint, ForceMode mode) {
    if (!m_proxy) return;
    const Pose w = worldPose(object());
    // The lever arm starts at the centre of mass, not the object's origin. A force of (0, 0, 10)
    // applied 2 along x from it gives a torque of (0, -20, 0).
    const glm::vec3 centre = w.position + w.rotation * m_proxy->com;
    addForce(force, mode);
    addTorque(glm::cross(worldPoint - centre, force), mode);
}

void Rigidbody::addTorque(glm::vec3 torque, ForceMode mode) {
    if (!m_proxy) return;
    switch (mode) {
    case ForceMode::Force:
        m_proxy->pendingTorque += torque;
        break;
    case ForceMode::Impulse:
        m_proxy->pendingAngularImpulse += torque;
        break;
    case ForceMode::Acceleration:
    case ForceMode::VelocityChange: {
        // Scaled by the inertia about each of the body's axes, so the turn rate is the same for
        // any body; that needs the body's inertia, known once it is simulated.
        btRigidBody* b = movable(m_proxy);
        // Unlike the other modes, the request is dropped, not kept for later, when physics does
        // not move the body.
        if (!b) return;
        const btVector3 inv = b->getInvInertiaDiagLocal();
        const btMatrix3x3& basis = b->getWorldTransform().getBasis();
        const btVector3 local = basis.transpose() * toBt(torque);
        // Inverts the inverse inertia per axis: 0.25 becomes 4, so a requested 3 becomes a torque
        // of 12. An inverse of zero means the axis cannot turn, and gives 0 instead of a division
        // by zero.
        const btVector3 inertia(inv.x() > 0 ? 1 / inv.x() : 0, inv.y() > 0 ? 1 / inv.y() : 0,
                                inv.z() > 0 ? 1 / inv.z() : 0);
        const glm::vec3 scaled = toGlm(basis * (local * inertia));
        if (mode == ForceMode::Acceleration)
            m_proxy->pendingTorque += scaled;
        else
            m_proxy->pendingAngularImpulse += scaled;
        break;
    }
    }
}

void Rigidbody::addRelativeTorque(glm::vec3 torque, ForceMode mode) {
    addTorque(worldPose(object()).rotation * torque, mode);
}

bool Rigidbody::isSleeping() const {
    // Does not use movable, so a kinematic body in the world is looked at too.
    const btRigidBody* b = m_proxy && m_proxy->body && m_proxy->inWorld ? m_proxy->body.get() : nullptr;
    return b && b->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::wakeUp() {
    // Passing true forces the wake-up; without it Bullet ignores the call for static and kinematic
    // bodies.
    if (m_proxy && m_proxy->body) m_proxy->body->activate(true);
}

} // namespace host
