#pragma once
// The wheels hanging from one body, stepped at the start of each physics step (see
// WheelSimulation.cpp). Owned by the vehicle settings.
#include "host/core/Handle.h"

#include <memory>
#include <vector>

class btCollisionObject;

namespace host {

class Rigidbody;
class VehicleWheel;
namespace physics_detail {
struct World;
}

class WheelSet {
public:
    WheelSet(physics_detail::World& world, Rigidbody& body);
    ~WheelSet();
    WheelSet(const WheelSet&) = delete;
    WheelSet& operator=(const WheelSet&) = delete;

    Rigidbody* body() const { return m_body.get(); }
    std::vector<VehicleWheel*> wheels;

    /// Ray-casts, springs and tyres for this step. False when a wheel no longer hangs from the
    /// body (the wheels must be grouped again).
    bool step(float dt);
    /// The body leaves the physics world: the tyres' hold on it goes at once.
    void release();
    /// The physics world is gone: nothing is left to take out of it.
    void forgetWorld() { m_world = nullptr; }

private:
    class Tyres;
    physics_detail::World* m_world;
    Ref<Rigidbody> m_body;
    std::unique_ptr<Tyres> m_tyres;
    std::vector<const btCollisionObject*> m_skip; ///< the rig's own bodies, which the rays pass through
};

} // namespace host
