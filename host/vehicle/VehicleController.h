#pragma once
// Drives a vehicle: the Rigidbody on this object and the VehicleWheels hanging from it. Every
// physics step it turns the driver's input (when this is the active player vehicle and it may be
// controlled) and the held brake demands into wheel torques and steer angles.
//
// How the numbers become motion:
// - Engine: at full throttle the driven wheels share engineTorque x driveRatio. The engine turns
//   rpmRatio times as fast as the driven wheels; its torque fades out over the last quarter
//   below maxEngineRPM and is gone at it, so maxEngineRPM sets the top speed (an automatic
//   gearbox folded into two numbers). With the defaults a 1.35 t truck towing a 1.5 t trailer
//   pulls away at about 2.5 m/s^2 and tops out near 90 km/h.
// - Brakes: brake demand 1 puts brakeTorque on every wheel; the handbrake puts handbrakeTorque on
//   the rear wheels. brakeInput and handbrakeInput are demands held by game code until it writes
//   them again; values above 1 count as 1. While game code asks to brake the throttle is closed.
//   The driver's pedal adds to them: it brakes while rolling forwards and, where reverse is
//   allowed, drives backwards (up to maxReverseSpeed) from a standstill.
// - Steering: the front wheels (those ahead of the middle of all wheels) steer, by up to
//   maxSteerAngle, turning at steerSpeed; as speed grows the angle is held to what keeps the
//   bend's sideways acceleration under maxSteerAcceleration, so a full lock at speed does not
//   roll a tall truck over.
// - Assists, each a strength 0..1 (values outside are clamped), acting while most wheels are on
//   the ground: the linear steering assist turns the velocity towards the heading, taking away
//   a share of the drift every step (1: most of it within a tenth of a second); the angular
//   steering assist damps the yaw rate towards what the steering asks for (1: fully at once);
//   the traction assist takes away the torque beyond what a driven tyre's grip can pass to the
//   ground, which would only spin the wheel up (1: all of it).
#include "host/core/Component.h"
#include "host/core/FieldCodec.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"
#include "host/core/SceneObject.h"
#include "host/physics/Rigidbody.h"

#include <array>
#include <utility>
#include <vector>

namespace host {

class VehicleWheel;

enum class DriveType { FrontWheels, RearWheels, AllWheels };

template <> struct EnumNames<DriveType> {
    static constexpr std::array values{std::pair{"FrontWheels", DriveType::FrontWheels},
                                       std::pair{"RearWheels", DriveType::RearWheels},
                                       std::pair{"AllWheels", DriveType::AllWheels}};
};

class VehicleController : public Component {
public:
    float engineTorque = 2000; ///< N m
    float maxEngineRPM = 4000;
    float steerHelperLinearStrength = 0.5f;
    float steerHelperAngularStrength = 0.1f;
    float tractionHelperStrength = 0.5f;
    float brakeInput = 0;     ///< held brake demand from game code, 0..1
    float handbrakeInput = 0; ///< held handbrake demand from game code, 0..1
    bool canControl = true;   ///< the driver's input is read
    bool engineRunning = true;
    bool reverseAllowed = true;
    /// Marks the centre of mass: each step the body's centre of mass is put where it stands.
    Ref<SceneObject> centerOfMassReference;
    Ref<SceneObject> frontLeftWheelModel;
    Ref<SceneObject> frontRightWheelModel;
    Ref<SceneObject> rearLeftWheelModel;
    Ref<SceneObject> rearRightWheelModel;

    DriveType driveType = DriveType::RearWheels;
    float driveRatio = 2.0f;        ///< wheel torque per engine torque, all driven wheels together
    float rpmRatio = 8.0f;          ///< engine revolutions per driven-wheel revolution
    float brakeTorque = 5000;       ///< N m per wheel at full brake
    float handbrakeTorque = 20000;  ///< N m per rear wheel
    float maxReverseSpeed = 20;     ///< km/h
    float maxSteerAngle = 35;       ///< degrees
    float maxSteerAcceleration = 5; ///< m/s^2 sideways in a bend at full lock
    float steerSpeed = 90;          ///< degrees per second

    static void bind(ClassBinder<VehicleController>& b) {
        FIELD(b, engineTorque);
        FIELD(b, maxEngineRPM);
        FIELD(b, steerHelperLinearStrength);
        FIELD(b, steerHelperAngularStrength);
        FIELD(b, tractionHelperStrength);
        FIELD(b, brakeInput);
        FIELD(b, handbrakeInput);
        FIELD(b, canControl);
        FIELD(b, engineRunning);
        FIELD(b, reverseAllowed);
        FIELD(b, centerOfMassReference);
        FIELD(b, frontLeftWheelModel);
        FIELD(b, frontRightWheelModel);
        FIELD(b, rearLeftWheelModel);
        FIELD(b, rearRightWheelModel);
        FIELD(b, driveType);
        FIELD(b, driveRatio);
        FIELD(b, rpmRatio);
        FIELD(b, brakeTorque);
        FIELD(b, handbrakeTorque);
        FIELD(b, maxReverseSpeed);
        FIELD(b, maxSteerAngle);
        FIELD(b, maxSteerAcceleration);
        FIELD(b, steerSpeed);
    }

    void start() override;
    void fixedUpdate() override;
    void lateUpdate() override;

    /// Current speed, km/h, whichever way it moves.
    float speed() const;
    /// Speed along the vehicle's heading, km/h, negative when reversing.
    float forwardSpeed() const;
    float engineRPM() const { return m_engineRPM; }
    /// The driver asks for the boost (only while this vehicle is driven).
    bool nitroRequested() const { return m_nitro; }
    Rigidbody* rigidbody() const;

private:
    struct Wheel {
        VehicleWheel* wheel;
        bool front, left, driven;
    };
    void classifyWheels(const std::vector<VehicleWheel*>& wheels);

    std::vector<Wheel> m_wheels;
    float m_steer = 0; ///< degrees, as the wheels are turned now
    float m_engineRPM = 0;
    bool m_nitro = false;
    bool m_reportedNoBody = false;
};

} // namespace host
