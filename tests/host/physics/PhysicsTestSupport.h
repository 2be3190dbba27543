#pragma once
// A fixture that steps an engine with a physics world by hand, one physics step per frame, and a
// component that records the trigger and collision events its object receives.
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/Collision.h"
#include "host/physics/GroundCollider.h"
#include "host/physics/PhysicsWorld.h"
#include "host/physics/Rigidbody.h"
#include "host/physics/SphereCollider.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace physicstest {

/// Appends "<label>:<event>:<other object's name>" to a shared log; optional hooks run after.
struct EventRecorder : host::Component {
    static std::vector<std::string> log;
    std::string label;
    std::function<void(EventRecorder&, host::Collider&)> onEnter, onStay;
    std::function<void(EventRecorder&, const host::Collision&)> onCollision;
    std::vector<host::Collision> collisions;

    void onTriggerEnter(host::Collider& other) override;
    void onTriggerStay(host::Collider& other) override;
    void onTriggerExit(host::Collider& other) override;
    void onCollisionEnter(const host::Collision& c) override;
};

class PhysicsFixture : public ::testing::Test {
protected:
    PhysicsFixture();
    void SetUp() override { EventRecorder::log.clear(); }

    /// One physics step per frame.
    void steps(int n) { engine.runFrames(n, 0.02f); }

    host::SceneObject& groundPlane(const std::string& tag = "Untagged");
    /// A box body; mass 0 makes it static (no Rigidbody).
    host::SceneObject& boxBody(const std::string& name, glm::vec3 position, glm::vec3 size, float mass);
    host::SceneObject& sphereBody(const std::string& name, glm::vec3 position, float radius, float mass);
    host::SceneObject& triggerBox(const std::string& name, glm::vec3 position, glm::vec3 size);
    EventRecorder& record(host::SceneObject& o, const std::string& label);
    /// Log lines containing `part`.
    static std::vector<std::string> linesWith(const std::string& part);

    host::Engine engine{{}};
    host::PhysicsWorld& world;
};

} // namespace physicstest
