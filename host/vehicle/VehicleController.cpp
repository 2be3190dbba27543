/*
 * Turns the driver's input and the held brake demands into wheel torques and steer angles, then
 * corrects the body's velocity directly. A physics step sorts the wheels, decides from the rolling
 * direction whether a pedal drives or brakes, and reads the spin, load and mount in each wheel's
 * state to size its torque. The steering comes next because the yaw assist needs the new angle.
 * The frame update reuses the wheel list of the latest physics step to hand out the corner models.
 */
#include "host/vehicle/VehicleController.h"

#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "host/physics/ObjectPose.h"
#include "host/physics/Rigidbody.h"
#include "host/vehicle/VehicleSettings.h"
#include "host/vehicle/VehicleWheel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace host {

namespace {

// The band lies on both sides of zero, so up to 1.8 km/h of roll either way does not block a
// change of direction.
constexpr float kStill = 0.5f;           ///< m/s: slower than this counts as standing
// With a maximum of 4000 rpm the torque is full up to 3000, half at 3500 and zero at 4000.
constexpr float kTorqueFadeFrom = 0.75f; ///< of maxEngineRPM
constexpr float kGripMargin = 1.1f;      ///< torque the traction assist leaves above what the grip passes on
constexpr float kDriftRate = 10.0f; ///< per second: share of the drift the linear assist takes at strength 1
constexpr float kYawRate =
    10.0f; ///< per second: share of the yaw error the angular assist takes at strength 1

/// 0..1, NaN as 0.
float unit(float v) {
    return v > 0 ? std::min(v, 1.0f) : 0.0f;
}

} // namespace

Rigidbody* VehicleController::rigidbody() const {
    return object().getComponent<Rigidbody>();
}

void VehicleController::start() {
    // The flag limits the error to one report, as fixedUpdate calls this again for a missing body
    // only while it is unset.
    if (!rigidbody()) {
        logError("VehicleController on '" + object().path() + "' needs a Rigidbody on its object");
        m_reportedNoBody = true;
    }
}

float VehicleController::speed() const {
    const Rigidbody* rb = rigidbody();
    return rb ? glm::length(rb->velocity()) * 3.6f : 0.0f;
}

float VehicleController::forwardSpeed() const {
    const Rigidbody* rb = rigidbody();
    return rb ? glm::dot(rb->velocity(), worldPose(object()).rotation * glm::vec3(0, 0, 1)) * 3.6f : 0.0f;
}

void VehicleController::classifyWheels(const std::vector<VehicleWheel*>& wheels) {
    m_wheels.clear();
    if (wheels.empty()) return;
    float meanZ = 0;
    std::vector<glm::vec3> at;
    at.reserve(wheels.size());
    for (VehicleWheel* w : wheels) {
        at.push_back(poseRelativeTo(w->object(), object()).position);
        meanZ += at.back().z;
    }
    meanZ /= static_cast<float>(wheels.size());
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        // The millimetre of margin absorbs rounding: wheels in a single row all count as rear, and
        // none of them steers.
        const bool front = at[i].z > meanZ + 1e-3f;
        // The comparison picks front wheels for front drive and, with both sides false, rear
        // wheels for rear drive.
        const bool driven =
            driveType == DriveType::AllWheels || (driveType == DriveType::FrontWheels) == front;
        m_wheels.push_back({wheels[i], front, at[i].x < 0, driven});
    }
}

void VehicleController::fixedUpdate() {
    Rigidbody* rb = rigidbody();
    if (!rb) {
        if (!m_reportedNoBody) start();
        return;
    }
    VehicleSettings& settings = VehicleSettings::of(engine());
    const float dt = engine().time().fixedDeltaTime;
    const Pose pose = worldPose(object());

    if (const SceneObject* marker = centerOfMassReference.get()) {
        const Pose m = worldPose(*marker);
        // Undoes the object's rotation and then its scale, so the marker need not be a child; at
        // scale 2, a marker 1 m below gives -0.5.
        rb->centerOfMass = (glm::inverse(pose.rotation) * (m.position - pose.position)) / pose.scale;
    }
    // Sorted anew every step, so wheels enabled or disabled since, and a changed driveType, take
    // effect.
    classifyWheels(settings.wheelsOf(*rb));

    const bool driven = canControl && settings.activePlayerVehicle.get() == this;
    // A vehicle nobody drives goes on with neutral input: held brakes and assists still work and
    // its wheels straighten.
    const DriverInput in = driven ? settings.input : DriverInput{};
    m_nitro = in.nitro;
    const float throttle = unit(in.throttle), pedal = unit(in.brake);
    // NaN passes through std::clamp and would then stay in m_steer, which builds on its own last
    // value.
    const float steerInput = std::clamp(std::isfinite(in.steer) ? in.steer : 0.0f, -1.0f, 1.0f);

    const glm::vec3 forward = pose.rotation * glm::vec3(0, 0, 1);
    const glm::vec3 velocity = rb->velocity();
    const float along = glm::dot(velocity, forward);

    float drive = 0, brake = 0;
    // In reverse gear the throttle first brakes a forward roll, then drives backwards below
    // kStill; the pedal only brakes.
    if (in.reverseGear) {
        if (reverseAllowed && along < kStill)
            drive = -throttle;
        else
            brake = throttle;
        brake = std::max(brake, pedal);
    } else {
        if (throttle > 0) {
            if (along < -kStill)
                brake = throttle;
            else
                drive = throttle;
        }
        // The pedal reverses only if the throttle has not already claimed the drive.
        if (pedal > 0) {
            if (along > kStill || !reverseAllowed)
                brake = std::max(brake, pedal);
            else if (drive == 0)
                drive = -pedal;
        }
    }
    const float held = unit(brakeInput);
    if (held > 0 || !engineRunning) drive = 0;
    // Past the limit only the engine lets go; no brake is added, so a slope can still push the
    // vehicle faster.
    if (drive < 0 && -along * 3.6f >= maxReverseSpeed) drive = 0;
    brake = std::max(brake, held);
    const float handbrake = std::max(in.handbrake ? 1.0f : 0.0f, unit(handbrakeInput));

    int drivenCount = 0;
    float spin = 0;
    for (const Wheel& w : m_wheels)
        if (w.driven) {
            ++drivenCount;
            spin += std::abs(w.wheel->state().angularVelocity);
        }
    // Spin is averaged without its sign, so reversing revs the engine too. Wheels at 20 rad/s turn
    // at about 191 rpm, which the default ratio of 8 makes about 1528.
    const float wheelRpm =
        drivenCount ? spin / static_cast<float>(drivenCount) * 60.0f / (2 * std::numbers::pi_v<float>) : 0;
    m_engineRPM = engineRunning ? wheelRpm * rpmRatio : 0.0f;
    float curve = 0;
    if (maxEngineRPM > 0) {
        const float x = m_engineRPM / maxEngineRPM;
        curve = x < kTorqueFadeFrom ? 1.0f : std::clamp((1.0f - x) / (1.0f - kTorqueFadeFrom), 0.0f, 1.0f);
    }
    // The defaults at full throttle with two driven wheels give 2000 x 2 / 2 = 2000 N m each.
    const float perWheel =
        drivenCount ? engineTorque * drive * curve * driveRatio / static_cast<float>(drivenCount) : 0;
    const float traction = unit(tractionHelperStrength);

    int grounded = 0;
    float frontZ = 0, rearZ = 0;
    int fronts = 0, rears = 0;
    for (const Wheel& w : m_wheels) {
        VehicleWheel& wheel = *w.wheel;
        float torque = w.driven ? perWheel : 0.0f;
        // The tyre passes at most grip x load x radius to the ground; the rest only spins it up.
        const float usable =
            kGripMargin * std::max(wheel.forwardGrip, 0.0f) * wheel.state().load * wheel.radius;
        // With grip 1, load 4000 N and radius 0.5 m, usable is 2200; a torque of 3000 at strength
        // 0.5 drops to 2600. The sign is kept for reverse, and a wheel in the air keeps its full
        // torque.
        if (traction > 0 && wheel.isGrounded() && std::abs(torque) > usable)
            torque -= std::copysign(traction * (std::abs(torque) - usable), torque);
        wheel.motorTorque = torque;
        wheel.brakeTorque = brake * brakeTorque + (w.front ? 0.0f : handbrake * handbrakeTorque);
        if (wheel.isGrounded()) ++grounded;
        const float z = wheel.state().mount.z;
        (w.front ? frontZ : rearZ) += z;
        ++(w.front ? fronts : rears);
    }
    // Distance between the mean front and mean rear mounts. The floor of 0.5 m keeps later
    // divisions sound, and 3 m stands in when one of the two groups is empty.
    const float wheelbase = fronts && rears ? std::max(frontZ / fronts - rearZ / rears, 0.5f) : 3.0f;

    // A bend of radius wheelbase / tan(angle) at speed v pulls v^2 tan(angle) / wheelbase sideways.
    const float v2 = std::max(along * along, 1e-4f);
    // With a 3 m wheelbase and the default 5 m/s^2 this allows about 31 degrees at 5 m/s but only
    // 2.1 at 20 m/s. The lower bound on v2 avoids a division by zero at rest.
    const float gentle = glm::degrees(std::atan(std::max(maxSteerAcceleration, 0.0f) * wheelbase / v2));
    const float target = steerInput * std::min(maxSteerAngle, gentle);
    // The default 90 degrees per second allows 1.8 degrees in a step of 0.02 s.
    const float turn = std::max(steerSpeed, 0.0f) * dt;
    m_steer += std::clamp(target - m_steer, -turn, turn);
    for (const Wheel& w : m_wheels)
        if (w.front) w.wheel->steerAngle = m_steer;

    // The assists hold on the ground, at speed; a resting vehicle is left to fall asleep.
    const glm::vec3 v = rb->velocity();
    const glm::vec2 flat(v.x, v.z);
    // Half the wheels are enough: two of four pass, one of three does not. Doubling the count
    // avoids a rounded integer half.
    if (m_wheels.empty() || grounded * 2 < static_cast<int>(m_wheels.size()) || glm::length(flat) < 1.0f)
        return;
    if (const float linear = unit(steerHelperLinearStrength); linear > 0) {
        // Turn the velocity towards the heading (backwards when reversing) by a share of the
        // angle between them: a share of the drift goes every step, none is overdone.
        const glm::vec2 heading =
            glm::normalize(glm::vec2(forward.x, forward.z)) * (along < 0 ? -1.0f : 1.0f);
        const float drift = std::atan2(flat.x * heading.y - flat.y * heading.x, glm::dot(flat, heading));
        // Rotating about the vertical keeps both the speed and the vertical part of the velocity.
        // For 45 degrees of drift, strength 0.5 and a 0.02 s step, the share is 0.1 and the
        // velocity turns back by 4.5 degrees.
        rb->setVelocity(
            glm::angleAxis(-drift * std::min(1.0f, linear * kDriftRate * dt), glm::vec3(0, 1, 0)) * v);
    }
    if (const float angular = unit(steerHelperAngularStrength); angular > 0) {
        // Yaw rate of the bend the wheels describe: 10 m/s at 10 degrees over 3 m gives about 0.59
        // rad/s. It changes sign when reversing.
        const float wanted = along * std::tan(glm::radians(m_steer)) / wheelbase;
        glm::vec3 w = rb->angularVelocity();
        // Only the y part changes, leaving pitch and roll to the physics. The default strength
        // closes 2% of the error in a 0.02 s step.
        w.y += (wanted - w.y) * std::min(1.0f, angular * kYawRate * dt);
        rb->setAngularVelocity(w);
    }
}

void VehicleController::lateUpdate() {
    // The four corner models go to the corner wheels: the leftmost and rightmost front and rear.
    struct Corner {
        SceneObject* model;
        bool front, left;
    };
    const Corner corners[4] = {{frontLeftWheelModel.get(), true, true},
                               {frontRightWheelModel.get(), true, false},
                               {rearLeftWheelModel.get(), false, true},
                               {rearRightWheelModel.get(), false, false}};
    for (const Corner& c : corners) {
        if (!c.model) continue;
        VehicleWheel* pick = nullptr;
        float best = 0;
        for (const Wheel& w : m_wheels) {
            if (w.front != c.front || w.left != c.left) continue;
            // Mirrored on the left so that larger means further out on both sides: of twin wheels
            // at -0.9 and -1.2 the second wins.
            const float x = w.wheel->state().mount.x * (c.left ? -1.0f : 1.0f);
            if (!pick || x > best) {
                pick = w.wheel;
                best = x;
            }
        }
        if (pick && pick->wheelModel.get() != c.model) pick->wheelModel = c.model;
    }
}

} // namespace host
