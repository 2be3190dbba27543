/*
 * Ties a collider's registration in the physics world to its enabled state, and finds the body it
 * belongs to.
 */
#include "host/physics/Collider.h"

#include "host/core/SceneObject.h"
#include "host/physics/PhysicsInternal.h"
#include "host/physics/PhysicsWorld.h"

namespace host {

Collider::~Collider() {
    // Deleted without being disabled (the engine going away): leave quietly.
    if (m_world) m_world->detach(*this, false);
}

void Collider::onEnable() {
    PhysicsWorld::of(engine()).attach(*this);
}

void Collider::onDisable() {
    if (m_world) m_world->detach(*this, true);
}

Rigidbody* Collider::attachedRigidbody() const {
    // The proxy's body is used only while its structure is up to date; otherwise the nearest
    // active Rigidbody is searched for, from this object upward.
    if (m_proxy && !m_proxy->structureDirty) return m_proxy->body ? m_proxy->body->rb : nullptr;
    for (const SceneObject* o = &object(); o; o = o->parent())
        if (Rigidbody* rb = o->getComponent<Rigidbody>(); rb && rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

} // namespace host
