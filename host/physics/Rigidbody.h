#pragma once
// A body moved by the physics world. Its shape is the compound of the solid colliders on its
// object and on descendants that carry no Rigidbody of their own. Bodies move only inside physics
// steps, so a time scale of 0 freezes them.
//
// Fields may be written at any time and take effect at the next step. The object's transform and
// the body stay in step both ways: after each step the world writes the body's placement to the
// object; a placement written by hand in between teleports the body there (velocities cleared,
// and bodies joined to it by joints are carried along rigidly).
#include "host/core/Component.h"
#include "host/core/FieldCodec.h"
#include "host/core/Reflection.h"

#include <array>
#include <glm/glm.hpp>
#include <utility>

namespace host {

class PhysicsWorld;
namespace physics_detail {
struct BodyProxy;
struct World;
} // namespace physics_detail

enum class ForceMode {
    Force,          ///< newtons, spread over the current step
    Acceleration,   ///< m/s^2, spread over the current step, whatever the mass
    Impulse,        ///< newton seconds, at once
    VelocityChange, ///< m/s, at once, whatever the mass
};

template <> struct EnumNames<ForceMode> {
    static constexpr std::array values{
        std::pair{"Force", ForceMode::Force}, std::pair{"Acceleration", ForceMode::Acceleration},
        std::pair{"Impulse", ForceMode::Impulse}, std::pair{"VelocityChange", ForceMode::VelocityChange}};
};

class Rigidbody : public Component {
public:
    float mass = 1.0f;        ///< kg, > 0
    bool isKinematic = false; ///< physics no longer moves it: it stays where it is, or where it is put
    bool useGravity = true;
    float drag = 0.0f;            ///< linear damping, fraction of velocity lost per second (0..1)
    float angularDrag = 0.05f;    ///< angular damping, fraction per second (0..1)
    glm::vec3 centerOfMass{0.0f}; ///< in the object's local frame, local units

    ~Rigidbody() override;
    static void bind(ClassBinder<Rigidbody>& b) {
        FIELD(b, mass);
        FIELD(b, isKinematic);
        FIELD(b, useGravity);
        FIELD(b, drag);
        FIELD(b, angularDrag);
        FIELD(b, centerOfMass);
    }

    void onEnable() override;
    void onDisable() override;

    /// World velocity of the centre of mass, m/s; zero while kinematic.
    glm::vec3 velocity() const;
    void setVelocity(glm::vec3 v);
    /// World angular velocity, rad/s.
    glm::vec3 angularVelocity() const;
    void setAngularVelocity(glm::vec3 w);
    /// World velocity of a world point moving with the body.
    glm::vec3 pointVelocity(glm::vec3 worldPoint) const;

    /// A force (or impulse, by mode) through the centre of mass, in world axes. Forces last for
    /// the next physics step only: to push continuously, add the force in every step.
    void addForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    /// As addForce, with the force given in the body's own axes at the moment of the call.
    void addRelativeForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    /// A force applied at a world point, which also turns the body.
    void addForceAtPosition(glm::vec3 force, glm::vec3 worldPoint, ForceMode mode = ForceMode::Force);
    /// A torque in world axes: N m, N m s for Impulse; rad/s^2 and rad/s for Acceleration and
    /// VelocityChange, which are ignored until the body has been simulated once (they need its
    /// inertia) and while it is kinematic.
    void addTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);

    /// Resting bodies fall asleep (they stop being simulated until something touches them).
    bool isSleeping() const;
    void wakeUp();

private:
    friend class PhysicsWorld;
    friend struct physics_detail::World;
    PhysicsWorld* m_world = nullptr;
    physics_detail::BodyProxy* m_proxy = nullptr;
};

} // namespace host
