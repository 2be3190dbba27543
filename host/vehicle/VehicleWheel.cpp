/*
 * Keeps a wheel listed with VehicleSettings while it is enabled, checks its tuning values and
 * poses its model. The forces come from WheelSet::step, which asks problem() before it simulates a
 * wheel and then fills m_state. rpm() and lateUpdate() only read that state, so lateUpdate() does
 * nothing until a physics step has set m_simulated.
 */
#include "host/vehicle/VehicleWheel.h"

#include "host/core/SceneObject.h"
#include "host/physics/ObjectPose.h"
#include "host/physics/Rigidbody.h"
#include "host/vehicle/VehicleSettings.h"

#include <cmath>
#include <numbers>

namespace host {

VehicleWheel::~VehicleWheel() {
    if (m_registered)
        if (auto* s = engine().module<VehicleSettings>()) s->removeWheel(*this);
}

void VehicleWheel::onEnable() {
    VehicleSettings::of(engine()).addWheel(*this);
}

void VehicleWheel::onDisable() {
    if (auto* s = engine().module<VehicleSettings>()) s->removeWheel(*this);
}

std::string VehicleWheel::problem() const {
    auto bad = [](const char* field, float v, const char* want) {
        return std::string(field) + " must be " + want + ", got " + std::to_string(v);
    };
    // Written as !(x > 0) rather than x <= 0 so that NaN fails too; isfinite then rejects
    // infinity. The simulation divides by the radius and by an inertia built from radius and mass,
    // so neither may be 0.
    if (!(radius > 0) || !std::isfinite(radius)) return bad("radius", radius, "above 0");
    if (!(suspensionDistance >= 0) || !std::isfinite(suspensionDistance))
        return bad("suspensionDistance", suspensionDistance, "0 or more");
    if (!(wheelMass > 0) || !std::isfinite(wheelMass)) return bad("wheelMass", wheelMass, "above 0");
    for (float v :
         {suspensionFrequency, suspensionDamping, antiRoll, forwardGrip, sidewaysGrip, rollingResistance})
        if (!(v >= 0) || !std::isfinite(v))
            return "suspensionFrequency, suspensionDamping, antiRoll, forwardGrip, sidewaysGrip and "
                   "rollingResistance must be finite and 0 or more";
    if (!std::isfinite(motorTorque) || !std::isfinite(brakeTorque) || !std::isfinite(steerAngle))
        return "motorTorque, brakeTorque and steerAngle must be finite";
    return {};
}

float VehicleWheel::rpm() const {
    // One turn is 2 pi radians, so 2 pi rad/s gives 60 rpm.
    return m_state.angularVelocity * 60.0f / (2 * std::numbers::pi_v<float>);
}

void VehicleWheel::lateUpdate() {
    SceneObject* model = wheelModel.get();
    Rigidbody* rb = m_body.get();
    if (!model || !rb || !m_simulated) return;
    const Pose bodyPose = worldPose(rb->object());
    const glm::vec3 centre = m_state.mount - glm::vec3(0, m_state.suspensionLength, 0);
    // Taken once per model: reading it again after the model has been posed would add the steer
    // and spin a second time on each frame.
    if (m_placedModel.get() != model) {
        // The model keeps the orientation it was given relative to the body (a right-hand wheel
        // may face outwards the other way); steer and spin are applied on top of it.
        m_modelRest = glm::inverse(bodyPose.rotation) * worldPose(*model).rotation;
        m_placedModel = model;
    }
    // Applied right to left: spin about the axle first, then steer, then the body's rotation, so
    // the axle itself turns with the steering.
    const glm::quat turned = bodyPose.rotation *
                             glm::angleAxis(glm::radians(steerAngle), glm::vec3(0, 1, 0)) *
                             glm::angleAxis(glm::radians(m_state.rotation), glm::vec3(1, 0, 0));
    setWorldPose(*model, bodyPose.position + bodyPose.rotation * centre, turned * m_modelRest);
}

} // namespace host
