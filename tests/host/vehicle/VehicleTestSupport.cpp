/*
 * Assembles the test vehicles from engine objects and components, and sets up the engine they live
 * in. The truck has to be built before its trailer, because the trailer is placed from the truck's
 * fifth wheel and its joint connects to the truck's body. The Rig carries the pointers from one
 * builder to the next and on to the gap measurement.
 */
#include "tests/host/vehicle/VehicleTestSupport.h"

#include "host/physics/BoxCollider.h"
#include "host/physics/GroundCollider.h"
#include "host/physics/RegisterPhysics.h"
#include "host/vehicle/RegisterVehicle.h"

namespace vehicletest {

namespace {
// Each point is in its own vehicle's local space. Both are 1.3 m up, so a coupled trailer sits
// level with the truck.
constexpr glm::vec3 kFifthWheel{0, 1.3f, -1.2f};
constexpr glm::vec3 kKingpin{0, 1.3f, 3.8f};

host::VehicleWheel* wheel(host::Engine& e, host::SceneObject& body, const char* name, glm::vec3 mount) {
    auto& o = e.createObject(name, &body);
    o.transform().setLocalPosition(mount);
    return o.addComponent<host::VehicleWheel>();
}
} // namespace

host::SceneObject& Yard::ground() {
    auto& g = m_engine.createObject("ground");
    g.setTag("env");
    g.addComponent<host::GroundCollider>();
    return g;
}

Rig Yard::truck(glm::vec3 position, bool active) {
    Rig rig;
    rig.truck = &m_engine.createObject("truck");
    rig.truck->setTag("Player");
    rig.truck->transform().setPosition(position);
    rig.truckBody = rig.truck->addComponent<host::Rigidbody>();
    rig.truckBody->mass = 1350;
    rig.truckBody->drag = 0.02f;
    // Lies 0.3 m below the middle of the chassis box.
    rig.truckBody->centerOfMass = {0, 0.6f, 0};
    auto* chassis = rig.truck->addComponent<host::BoxCollider>();
    chassis->size = {2.2f, 0.8f, 6};
    chassis->center = {0, 0.9f, 0};
    rig.wheels = {wheel(m_engine, *rig.truck, "wheelFL", {-1, 0.4f, 2}),
                  wheel(m_engine, *rig.truck, "wheelFR", {1, 0.4f, 2}),
                  wheel(m_engine, *rig.truck, "wheelRL", {-1, 0.4f, -2}),
                  wheel(m_engine, *rig.truck, "wheelRR", {1, 0.4f, -2})};
    rig.controller = rig.truck->addComponent<host::VehicleController>();
    if (active) host::VehicleSettings::of(m_engine).activePlayerVehicle = rig.controller;
    return rig;
}

void Yard::trailer(Rig& rig, bool hitch) {
    trailerBehind(rig, 0);
    if (hitch) rig.hitch->connectedBody = rig.truckBody;
}

void Yard::trailerBehind(Rig& rig, float gap) {
    rig.trailer = &m_engine.createObject("trailer");
    rig.trailer->setTag("Trailer");
    // The fifth wheel is found in world space, but the offsets are subtracted along world axes,
    // which fits a truck left unrotated. For a truck at (0, 0.4, 0) it is at (0, 1.7, -1.2), so
    // the trailer goes to (0, 0.4, -5), or to z -6 with a gap of 1.
    const glm::vec3 fifth = rig.truck->transform().transformPoint(kFifthWheel);
    rig.trailer->transform().setPosition(fifth - kKingpin - glm::vec3(0, 0, gap));
    rig.trailerBody = rig.trailer->addComponent<host::Rigidbody>();
    rig.trailerBody->mass = 1500;
    rig.trailerBody->drag = 0.02f;
    rig.trailerBody->centerOfMass = {0, 1.2f, 0};
    auto* deck = rig.trailer->addComponent<host::BoxCollider>();
    deck->size = {2.4f, 1.2f, 8};
    // The deck's underside is at 1.4 m, just above the 1.3 m top of the truck's chassis, which it
    // overhangs when coupled.
    deck->center = {0, 2.0f, 0};
    wheel(m_engine, *rig.trailer, "trailerL", {-1, 0.4f, -2.5f});
    wheel(m_engine, *rig.trailer, "trailerR", {1, 0.4f, -2.5f});
    rig.hitch = rig.trailer->addComponent<host::ConfigurableJoint>();
    // Only the trailer's end is set here; the joint's connectedBody is assigned when the trailer
    // is hitched.
    rig.hitch->anchor = kKingpin;
}

YardWorld::YardWorld()
    : world(engine.addModule(std::make_unique<host::PhysicsWorld>(engine))),
      settings(engine.addModule(std::make_unique<host::VehicleSettings>(engine))) {}

// Runs for every test, after the YardWorld base is built. A YardWorld made alone registers nothing
// and relies on this having run.
VehicleFixture::VehicleFixture() {
    host::registerPhysicsClasses();
    host::registerVehicleClasses();
}

float VehicleFixture::couplingGap(const Rig& rig) const {
    return glm::length(rig.trailer->transform().transformPoint(kKingpin) -
                       rig.truck->transform().transformPoint(kFifthWheel));
}

} // namespace vehicletest
