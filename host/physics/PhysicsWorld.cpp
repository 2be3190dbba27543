/*
 * Runs the fixed physics step and keeps track of what takes part in it. Colliders, bodies and
 * joints are tied to the world by a pair of pointers, to the PhysicsWorld and to their proxy; step
 * participants hold only the first. Attaching sets these pointers, and detaching or destroying the
 * world clears them, so either side may be destroyed first.
 */
#include "host/physics/PhysicsWorld.h"

#include "host/physics/PhysicsInternal.h"
#include "host/physics/StepParticipant.h"

#include <algorithm>

namespace host {

namespace physics_detail {

/// Runs the step participants at the start of Bullet's step, before gravity and the solver:
/// their pushes and gravity meet in the same step, so a body held up by its wheels reads still.
void runParticipants(btDynamicsWorld* dynamics, btScalar dt) {
    // The user info is the World that the constructor handed to setInternalTickCallback.
    World& world = *static_cast<World*>(dynamics->getWorldUserInfo());
    // Index loop over a count taken now: nothing may register while the step runs.
    const std::size_t n = world.participants.size();
    for (std::size_t i = 0; i < n; ++i)
        world.participants[i]->physicsStep(dt);
}

World::World(Engine& e) : engine(e) {
    dynamics.setGravity(btVector3(0, -9.81f, 0));
    // Static bounds are never recomputed by Bullet; whatever moves by hand updates its own.
    dynamics.setForceUpdateAllAabbs(false);
    // The final true makes this a pre-tick callback, run before the solver instead of after it.
    dynamics.setInternalTickCallback(runParticipants, this, true);
}

// Constraints refer to bodies, so joints go first; everything must leave the dynamics world before
// the proxies that own it are freed.
World::~World() {
    for (auto& j : joints)
        destroyConstraint(*j);
    for (auto& b : bodies)
        removeBodyFromWorld(*b);
    for (auto& c : colliders)
        if (c->objectInWorld) dynamics.removeCollisionObject(c->object.get());
}

void World::step(float dt) {
    syncIn();
    simulate(dt);
    syncOut();
    collectAndDispatch();
}

void World::simulate(float dt) {
    // Records the velocities before the solver changes them; proxies that have no Bullet body yet
    // are skipped.
    for (auto& b : bodies)
        if (b->body) {
            b->linearBefore = b->body->getLinearVelocity();
            b->angularBefore = b->body->getAngularVelocity();
        }
    // maxSubSteps 0: exactly one internal step of exactly dt.
    dynamics.stepSimulation(dt, 0, dt);
}

} // namespace physics_detail

StepParticipant::~StepParticipant() {
    if (m_world) m_world->removeParticipant(*this);
}

PhysicsWorld::PhysicsWorld(Engine& engine) : m_world(std::make_unique<physics_detail::World>(engine)) {}

// Clears the back pointers of everything still attached, so a component that outlives the world
// finds null in its destructor and does not call detach on a dead world.
PhysicsWorld::~PhysicsWorld() {
    for (StepParticipant* p : m_world->participants)
        p->m_world = nullptr;
    for (auto& c : m_world->colliders) {
        c->collider->m_world = nullptr;
        c->collider->m_proxy = nullptr;
    }
    for (auto& b : m_world->bodies) {
        b->rb->m_world = nullptr;
        b->rb->m_proxy = nullptr;
    }
    for (auto& j : m_world->joints) {
        j->joint->m_world = nullptr;
        j->joint->m_proxy = nullptr;
    }
}

PhysicsWorld& PhysicsWorld::of(Engine& engine) {
    if (auto* w = engine.module<PhysicsWorld>()) return *w;
    return engine.addModule(std::make_unique<PhysicsWorld>(engine));
}

void PhysicsWorld::fixedStep(float dt) {
    m_world->step(dt);
}

glm::vec3 PhysicsWorld::gravity() const {
    return physics_detail::toGlm(m_world->dynamics.getGravity());
}

void PhysicsWorld::setGravity(glm::vec3 g) {
    m_world->dynamics.setGravity(physics_detail::toBt(g));
    // Bullet hands a new world gravity only to bodies that are awake, so sleeping ones are given
    // it here.
    for (auto& b : m_world->bodies)
        if (b->body && !b->kinematic && b->gravity) b->body->setGravity(physics_detail::toBt(g));
}

void PhysicsWorld::addParticipant(StepParticipant& p) {
    if (p.m_world == this) return;
    // A participant belongs to one world at a time, so it leaves its old list before joining this
    // one.
    if (p.m_world) p.m_world->removeParticipant(p);
    p.m_world = this;
    m_world->participants.push_back(&p);
}

void PhysicsWorld::removeParticipant(StepParticipant& p) {
    if (p.m_world != this) return;
    p.m_world = nullptr;
    // Erasing keeps the order of the rest, so participants go on running in the order they were
    // added.
    std::erase(m_world->participants, &p);
}

void PhysicsWorld::attach(Collider& c) {
    if (c.m_proxy) return;
    c.m_world = this;
    c.m_proxy = &m_world->addCollider(c);
}

void PhysicsWorld::detach(Collider& c, bool raiseExits) {
    physics_detail::ColliderProxy* p = c.m_proxy;
    if (!p) return;
    // The pointers are cleared before the removal, which may raise exits: a handler that detaches
    // this collider again then returns early.
    c.m_proxy = nullptr;
    c.m_world = nullptr;
    m_world->removeCollider(*p, raiseExits);
}

void PhysicsWorld::attach(Rigidbody& b) {
    if (b.m_proxy) return;
    b.m_world = this;
    b.m_proxy = &m_world->addBody(b);
}

void PhysicsWorld::detach(Rigidbody& b) {
    physics_detail::BodyProxy* p = b.m_proxy;
    if (!p) return;
    b.m_proxy = nullptr;
    b.m_world = nullptr;
    m_world->removeBody(*p);
}

void PhysicsWorld::attach(ConfigurableJoint& j) {
    if (j.m_proxy) return;
    j.m_world = this;
    j.m_proxy = &m_world->addJoint(j);
}

void PhysicsWorld::detach(ConfigurableJoint& j) {
    physics_detail::JointProxy* p = j.m_proxy;
    if (!p) return;
    j.m_proxy = nullptr;
    j.m_world = nullptr;
    m_world->removeJoint(*p);
}

} // namespace host
