#pragma once
// One physics wheel: a ray-cast suspension with a tyre, hanging from the nearest Rigidbody above
// its object. The object's position is the top of the suspension (the wheel centre at full
// compression); the wheel hangs `suspensionDistance` below it when fully extended. The wheel
// turns about the body's right axis and steers about the body's up axis.
//
// `motorTorque`, `brakeTorque` and `steerAngle` are what the wheel is asked to do in the next
// physics step; a VehicleController writes them every step, and game code may write them too.
// After each step the wheel places and spins its `wheelModel`, if it has one.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"
#include "host/core/SceneObject.h"
#include "host/physics/Rigidbody.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace host {

class VehicleWheel : public Component {
public:
    float radius = 0.5f;             ///< metres
    float suspensionDistance = 0.3f; ///< travel, metres
    /// Natural frequency of the suspension, Hz, for the share of the body's mass this wheel
    /// carries: springs stay right when the body's mass changes.
    float suspensionFrequency = 1.6f;
    float suspensionDamping = 0.7f; ///< fraction of critical damping
    /// Anti-roll bar to the opposite wheel of the axle (same distance ahead, other side), as a
    /// share of the spring: it presses down the wheel whose spring is more extended.
    float antiRoll = 1.0f;
    float forwardGrip = 1.0f;        ///< friction coefficient along the tyre
    float sidewaysGrip = 1.0f;       ///< friction coefficient across the tyre
    float wheelMass = 40.0f;         ///< kg, for the wheel's own inertia
    float rollingResistance = 0.01f; ///< of the load, as a brake on the wheel
    Ref<SceneObject> wheelModel;

    float motorTorque = 0; ///< N m, positive drives forwards
    float brakeTorque = 0; ///< N m, >= 0
    float steerAngle = 0;  ///< degrees, positive turns right

    static void bind(ClassBinder<VehicleWheel>& b) {
        FIELD(b, radius);
        FIELD(b, suspensionDistance);
        FIELD(b, suspensionFrequency);
        FIELD(b, suspensionDamping);
        FIELD(b, antiRoll);
        FIELD(b, forwardGrip);
        FIELD(b, sidewaysGrip);
        FIELD(b, wheelMass);
        FIELD(b, rollingResistance);
        FIELD(b, wheelModel);
        FIELD(b, motorTorque);
        FIELD(b, brakeTorque);
        FIELD(b, steerAngle);
    }

    ~VehicleWheel() override;
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

    /// What the last physics step found.
    struct State {
        bool grounded = false;
        float suspensionLength = 0; ///< metres below the top of the travel
        float compression = 0;      ///< metres the spring is pressed in from full extension
        float angularVelocity = 0;  ///< rad/s, positive rolling forwards
        float rotation = 0;         ///< degrees turned so far, for the model
        float forwardSlip = 0;      ///< m/s, tyre surface speed minus ground speed along the tyre
        float sidewaysSlip = 0;     ///< m/s, ground speed across the tyre
        float load = 0;             ///< N, pressing the tyre on the ground
        glm::vec3 contactPoint{0.0f}, contactNormal{0.0f, 1.0f, 0.0f};
        glm::vec3 mount{0.0f}; ///< top of the travel in the body's object frame, metres
    };
    const State& state() const { return m_state; }
    bool isGrounded() const { return m_state.grounded; }
    /// Revolutions per minute, signed like angularVelocity.
    float rpm() const;
    /// The body this wheel pushes, once the physics step has found it.
    Rigidbody* body() const { return m_body.get(); }
    /// Empty when the fields describe a wheel; otherwise what is wrong (the wheel then stays out of
    /// the simulation, and the problem is logged once).
    std::string problem() const;

private:
    friend class VehicleSettings;
    friend class WheelSet;
    State m_state;
    Ref<Rigidbody> m_body;
    bool m_registered = false;
    bool m_simulated = false;          ///< a physics step has filled the state
    std::string m_reported;            ///< the problem last logged
    glm::vec3 m_demand{0.0f};          ///< motor torque, brake torque and steer angle as last simulated
    Ref<SceneObject> m_placedModel;    ///< the model whose rest rotation is known
    glm::quat m_modelRest{1, 0, 0, 0}; ///< that model's rotation in the wheel's unturned frame
};

} // namespace host
