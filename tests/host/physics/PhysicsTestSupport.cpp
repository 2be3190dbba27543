/*
 * Turns physics callbacks into text lines that tests compare, and builds the small bodies those
 * tests work with. The event recorder writes its line first and then runs the hook set for that
 * event, if there is one, so the entry is in place whatever the hook changes. The fixture's
 * builders create objects in its own engine and return references to them.
 */
#include "tests/host/physics/PhysicsTestSupport.h"

#include "host/physics/RegisterPhysics.h"
#include "tests/support/PhysicsObjects.h"

namespace physicstest {

// Shared by all recorders, so its order shows which object was told first; the fixture clears it
// in SetUp.
std::vector<std::string> EventRecorder::log;

void EventRecorder::onTriggerEnter(host::Collider& other) {
    log.push_back(label + ":enter:" + other.object().name());
    if (onEnter) onEnter(*this, other);
}

void EventRecorder::onTriggerStay(host::Collider& other) {
    log.push_back(label + ":stay:" + other.object().name());
    if (onStay) onStay(*this, other);
}

void EventRecorder::onTriggerExit(host::Collider& other) {
    log.push_back(label + ":exit:" + other.object().name());
}

void EventRecorder::onCollisionEnter(const host::Collision& c) {
    log.push_back(label + ":collide:" + c.object->name() + ":" + c.tag);
    // Copied before the hook runs, so the hook finds this contact already in the list.
    collisions.push_back(c);
    if (onCollision) onCollision(*this, c);
}

// The world reference binds to a module handed to the engine, so engine has to be declared before
// world.
PhysicsFixture::PhysicsFixture() : world(engine.addModule(std::make_unique<host::PhysicsWorld>(engine))) {
    host::registerPhysicsClasses();
}

host::SceneObject& PhysicsFixture::groundPlane(const std::string& tag) {
    auto& g = engine.createObject("ground");
    g.setTag(tag);
    g.addComponent<host::GroundCollider>();
    return g;
}

host::SceneObject& PhysicsFixture::boxBody(const std::string& name, glm::vec3 position, glm::vec3 size,
                                           float mass) {
    return testing_support::box(engine, name, position, size, mass);
}

host::SceneObject& PhysicsFixture::sphereBody(const std::string& name, glm::vec3 position, float radius,
                                              float mass) {
    auto& o = engine.createObject(name);
    o.transform().setPosition(position);
    o.addComponent<host::SphereCollider>()->radius = radius;
    // Unlike boxBody, this adds a Rigidbody whatever the mass, so 0 does not make the sphere
    // static.
    o.addComponent<host::Rigidbody>()->mass = mass;
    return o;
}

host::SceneObject& PhysicsFixture::triggerBox(const std::string& name, glm::vec3 position, glm::vec3 size) {
    return testing_support::triggerBox(engine, name, position, size);
}

EventRecorder& PhysicsFixture::record(host::SceneObject& o, const std::string& label) {
    auto* r = o.addComponent<EventRecorder>();
    r->label = label;
    return *r;
}

std::vector<std::string> PhysicsFixture::linesWith(const std::string& part) {
    std::vector<std::string> out;
    for (const auto& l : EventRecorder::log)
        if (l.find(part) != std::string::npos) out.push_back(l);
    return out;
}

} // namespace physicstest
