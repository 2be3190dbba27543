#pragma once
// A flat yard with a four-wheeled truck and an optional two-wheeled trailer, stepped by hand at
// one physics step per frame.
//
// Truck: 1350 kg, its object 0.3 m above the ground at rest; wheels of radius 0.5 at x +-1,
// z +2 (front) and z -2 (rear); the fifth wheel on top of the frame at (0, 1.3, -1.2).
// Trailer: 1500 kg, its kingpin 3.8 m ahead of its centre, its axle 2.5 m behind it.
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/physics/ConfigurableJoint.h"
#include "host/physics/PhysicsWorld.h"
#include "host/physics/Rigidbody.h"
#include "host/vehicle/VehicleController.h"
#include "host/vehicle/VehicleSettings.h"
#include "host/vehicle/VehicleWheel.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace vehicletest {

struct Rig {
    host::SceneObject* truck = nullptr;
    host::Rigidbody* truckBody = nullptr;
    host::VehicleController* controller = nullptr;
    std::vector<host::VehicleWheel*> wheels; ///< front left, front right, rear left, rear right
    host::SceneObject* trailer = nullptr;
    host::Rigidbody* trailerBody = nullptr;
    host::ConfigurableJoint* hitch = nullptr;
};

/// Builds the yard in `engine` (which must already have its modules).
class Yard {
public:
    explicit Yard(host::Engine& engine) : m_engine(engine) {}
    host::SceneObject& ground();
    /// A truck at `position` facing +Z, made the active player vehicle when `active`.
    Rig truck(glm::vec3 position, bool active = true);
    /// A trailer whose kingpin stands over the rig's fifth wheel; hitched at once when `hitch`.
    void trailer(Rig& rig, bool hitch);
    /// The same rig with the trailer standing `gap` metres behind the fifth wheel, unhitched.
    void trailerBehind(Rig& rig, float gap);

private:
    host::Engine& m_engine;
};

/// An engine with the physics and vehicle modules and a yard to build in. Tests that compare
/// whole runs side by side make one per run.
struct YardWorld {
    YardWorld();
    void steps(int n) { engine.runFrames(n, 0.02f); }

    host::Engine engine{{}};
    host::PhysicsWorld& world;
    host::VehicleSettings& settings;
    Yard yard{engine};
};

class VehicleFixture : public ::testing::Test, protected YardWorld {
protected:
    VehicleFixture();
    host::DriverInput& input() { return settings.input; }
    /// The distance between the trailer's kingpin and the truck's fifth wheel.
    float couplingGap(const Rig& rig) const;
};

} // namespace vehicletest
