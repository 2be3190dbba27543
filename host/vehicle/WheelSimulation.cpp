// Ray-cast wheels.
//
// Each wheel casts a ray down the body's up axis from one radius above the top of its travel to
// the bottom of the wheel at full extension. The ray skips trigger volumes and every body joined
// to this one (a trailer over the rear wheels must not carry the truck).
//
// Suspension: a spring and damper along the ground normal, tuned as a natural frequency and a
// damping ratio for the wheel's share of the body's mass, so the ride is the same whatever the
// mass is set to; compressed past the top of its travel, the wheel stops the body like a contact.
// An anti-roll bar links the two wheels of an axle: the more compressed side pushes the other
// down, so the body leans less in a bend. The springs push at the start of the step.
//
// Tyres: two rows per grounded wheel go into Bullet's constraint solver, so they are solved
// together with the contacts and the joints (a trailer's hitch): solved apart, the hitch and
// the tyres undo each other a little every step and a resting rig creeps.
// - Along the tyre the row aims at the ground's speed. Its impulse lies between the drive minus
//   the brake and the drive plus the brake (brake torque and rolling resistance over the radius):
//   with no brake it is exactly the drive; with a brake that outweighs the drive it stops the
//   wheel's ground speed and holds it there. Either way it is clamped by grip x load.
// - Across the tyre the row stops the slide, within the grip the first row leaves (a friction
//   ellipse: a wheel that spins or locks loses its side grip).
// The wheel itself is taken as light next to the body: it rolls at ground speed, spins up by
// whatever drive the grip cannot pass on, and locks when the brake outweighs the grip.
// Everything is sequential and ordered, so the same inputs give the same motion.
#include "host/vehicle/WheelSimulation.h"

#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "host/physics/ObjectPose.h"
#include "host/physics/PhysicsInternal.h"
#include "host/vehicle/VehicleWheel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace host {

using physics_detail::toBt;
using physics_detail::toGlm;

namespace {

constexpr float kBumpStopRate = 0.2f; ///< share of a bottomed-out overlap undone per step
constexpr float kLockSpeed = 0.2f;    ///< m/s: a wheel braked beyond its grip locks above this

struct WheelRay : btCollisionWorld::ClosestRayResultCallback {
    WheelRay(const btVector3& from, const btVector3& to, const std::vector<const btCollisionObject*>& skip)
        : ClosestRayResultCallback(from, to), m_skip(skip) {
        m_collisionFilterGroup = physics_detail::GroupDynamic;
        m_collisionFilterMask =
            physics_detail::GroupStatic | physics_detail::GroupDynamic | physics_detail::GroupKinematic;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!(proxy->m_collisionFilterGroup & m_collisionFilterMask)) return false;
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return std::find(m_skip.begin(), m_skip.end(), o) == m_skip.end();
    }
    const std::vector<const btCollisionObject*>& m_skip;
};

btVector3 velocityAt(const btRigidBody* b, const btVector3& p) {
    return b ? b->getVelocityInLocalPoint(p - b->getCenterOfMassPosition()) : btVector3(0, 0, 0);
}

float wheelInertia(const VehicleWheel& w) {
    return 0.5f * w.wheelMass * w.radius * w.radius;
}

} // namespace

/// The tyre rows of one body, as a constraint against the fixed world: a moving ground is met
/// by aiming at its speed (it is not pushed back).
class WheelSet::Tyres : public btTypedConstraint {
public:
    explicit Tyres(btRigidBody& body) : btTypedConstraint(CONTACT_CONSTRAINT_TYPE, body) {}

    struct Row {
        btVector3 direction, arm; ///< arm: from the centre of mass to the contact
        float target, low, high;  ///< m/s; impulse bounds, N s
    };
    std::vector<Row> rows;

    void getInfo1(btConstraintInfo1* info) override {
        info->m_numConstraintRows = static_cast<int>(rows.size());
        info->nub = 0;
    }
    void getInfo2(btConstraintInfo2* info) override {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Row& r = rows[i];
            const int at = static_cast<int>(i) * info->rowskip;
            const btVector3 angular = r.arm.cross(r.direction);
            for (int k = 0; k < 3; ++k) {
                info->m_J1linearAxis[at + k] = r.direction[k];
                info->m_J1angularAxis[at + k] = angular[k];
            }
            info->m_constraintError[at] = r.target;
            info->m_lowerLimit[at] = r.low;
            info->m_upperLimit[at] = r.high;
            info->cfm[at] = 0;
        }
    }
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }
};

WheelSet::WheelSet(physics_detail::World& world, Rigidbody& body) : m_world(&world), m_body(&body) {}

WheelSet::~WheelSet() {
    release();
}

void WheelSet::release() {
    if (m_tyres && m_world) m_world->dynamics.removeConstraint(m_tyres.get());
    m_tyres.reset();
}

bool WheelSet::step(float dt) {
    Rigidbody* rb = m_body.get();
    btRigidBody* body = rb ? physics_detail::bulletBody(*rb) : nullptr;
    if (m_tyres && (!body || &m_tyres->getRigidBodyA() != body)) release();
    if (!body || wheels.empty() || !m_world) return rb != nullptr;
    if (!m_tyres) {
        m_tyres = std::make_unique<Tyres>(*body);
        m_world->dynamics.addConstraint(m_tyres.get(), false);
    }
    m_tyres->rows.clear();
    // A resting vehicle falls asleep and sleeps until a wheel is asked for something new (steered,
    // released...); one that is driven stays awake however slowly it goes.
    const auto demand = [](const VehicleWheel* w) {
        return glm::vec3(w->motorTorque, w->brakeTorque, w->steerAngle);
    };
    const bool asked =
        std::any_of(wheels.begin(), wheels.end(), [&](auto* w) { return demand(w) != w->m_demand; });
    const bool driven =
        std::any_of(wheels.begin(), wheels.end(), [](auto* w) { return w->motorTorque != 0; });
    if (asked || driven)
        body->activate(true);
    else if (!body->isActive())
        return true;
    for (VehicleWheel* w : wheels)
        w->m_demand = demand(w);
    const bool movable = body->getInvMass() > 0;
    const SceneObject& bodyObject = rb->object();
    const glm::vec3 bodyScale = glm::abs(worldPose(bodyObject).scale);
    const glm::vec3 com = physics_detail::comOffset(*rb);
    const btTransform& frame = body->getWorldTransform();
    const btVector3 up = frame.getBasis().getColumn(1);
    physics_detail::jointGroup(*rb, m_skip);
    const auto& skip = m_skip;
    const float sprungMass = (movable ? 1.0f / body->getInvMass() : 0.0f) / static_cast<float>(wheels.size());

    // The wheel on the other side of the same axle; its compression is taken from the last step.
    auto axleMate = [&](const VehicleWheel* w) -> const VehicleWheel* {
        const glm::vec3 at = w->m_state.mount;
        for (const VehicleWheel* o : wheels)
            if (o != w && std::abs(o->m_state.mount.z - at.z) < 0.1f &&
                (o->m_state.mount.x < 0) != (at.x < 0))
                return o;
        return nullptr;
    };
    bool grouped = true;
    for (VehicleWheel* w : wheels) {
        VehicleWheel::State& s = w->m_state;
        if (&w->object() != &bodyObject && !w->object().isChildOf(bodyObject)) {
            grouped = false;
            continue;
        }
        if (std::string problem = w->problem(); !problem.empty() || !w->m_reported.empty()) {
            if (problem != w->m_reported && !problem.empty())
                logError("VehicleWheel on '" + w->object().path() + "': " + problem +
                         "; the wheel is left out");
            w->m_reported = problem;
            if (!problem.empty()) {
                s.grounded = false;
                s.load = 0;
                continue;
            }
        }
        const float radius = w->radius;
        const float travel = w->suspensionDistance;
        const float inertia = wheelInertia(*w);
        s.mount = bodyScale * poseRelativeTo(w->object(), bodyObject).position;
        const btVector3 mount = frame * toBt(s.mount - com);
        const btVector3 from = mount + up * radius, to = mount - up * (travel + radius);
        WheelRay ray(from, to, skip);
        m_world->dynamics.rayTest(from, to, ray);
        w->m_simulated = true;
        if (!ray.hasHit()) {
            // In the air the wheel spins with its own inertia: drive speeds it up, brakes hold it.
            s.grounded = false;
            s.suspensionLength = travel;
            s.compression = 0;
            s.load = 0;
            s.sidewaysSlip = 0;
            s.angularVelocity += w->motorTorque / inertia * dt;
            const float hold = std::abs(w->brakeTorque) * dt / inertia;
            s.angularVelocity -= std::clamp(s.angularVelocity, -hold, hold);
            s.angularVelocity *= 1.0f - 0.5f * dt; // bearing drag
            s.forwardSlip = s.angularVelocity * radius;
            s.rotation = std::fmod(s.rotation + glm::degrees(s.angularVelocity * dt), 360.0f);
            continue;
        }
        // Distance from the top of the travel down to the wheel's centre; below 0 bottomed out.
        const float centre = ray.m_closestHitFraction * (travel + 2 * radius) - 2 * radius;
        s.suspensionLength = std::clamp(centre, 0.0f, travel);
        const float compression = travel - s.suspensionLength;
        const float bottomedBy = std::max(0.0f, -centre);
        const btVector3 normal = ray.m_hitNormalWorld.normalized();
        const btVector3 point = ray.m_hitPointWorld;
        const btRigidBody* ground = btRigidBody::upcast(ray.m_collisionObject);
        const btVector3 groundVelocity = velocityAt(ground, point);
        const btVector3 arm = point - body->getCenterOfMassPosition();

        const float omega = 2 * std::numbers::pi_v<float> * w->suspensionFrequency;
        const float stiffness = sprungMass * omega * omega;
        const float damping = 2 * w->suspensionDamping * omega * sprungMass;
        const float approach = (velocityAt(body, point) - groundVelocity).dot(normal);
        float bar = 0;
        if (const VehicleWheel* other = axleMate(w); other && w->antiRoll > 0)
            bar = w->antiRoll * stiffness * (compression - other->m_state.compression);
        s.compression = compression;
        float impulse = std::max(0.0f, stiffness * compression + bar - damping * approach) * dt;
        if (bottomedBy > 0 && movable) {
            const float target = kBumpStopRate * bottomedBy / dt;
            if (approach < target)
                impulse += (target - approach) / body->computeImpulseDenominator(point, normal);
        }
        if (movable) body->applyImpulse(normal * impulse, arm);
        const float load = impulse / dt;

        btVector3 heading =
            frame.getBasis() *
            toBt(glm::angleAxis(glm::radians(w->steerAngle), glm::vec3(0, 1, 0)) * glm::vec3(0, 0, 1));
        heading = (heading - normal * normal.dot(heading)).normalized();
        const btVector3 side = normal.cross(heading);

        const float grip = w->forwardGrip * load;
        const float drive = w->motorTorque / radius;
        const float brake = std::abs(w->brakeTorque) / radius + w->rollingResistance * load;
        const float low = std::clamp(drive - brake, -grip, grip),
                    high = std::clamp(drive + brake, -grip, grip);
        const float used = grip > 0 ? std::max(std::abs(low), std::abs(high)) / grip : 1.0f;
        const float sideGrip = w->sidewaysGrip * load * std::sqrt(std::max(0.0f, 1.0f - used * used));
        const btVector3 relative = velocityAt(body, point) - groundVelocity;
        if (movable) {
            m_tyres->rows.push_back({heading, arm, groundVelocity.dot(heading), low * dt, high * dt});
            m_tyres->rows.push_back({side, arm, groundVelocity.dot(side), -sideGrip * dt, sideGrip * dt});
        }

        // The wheel: rolling at ground speed, spun up by drive the grip cannot pass on (and
        // settling back as the grip catches it), or locked by a brake beyond the grip.
        const float along = relative.dot(heading);
        const float spare = (std::abs(drive) - grip) * radius / inertia * dt;
        float spin = s.angularVelocity - along / radius;
        if (drive != 0 && std::abs(drive) > grip)
            spin += std::copysign(spare, drive);
        else
            spin -= std::clamp(spin, -std::abs(spare), std::abs(spare));
        s.angularVelocity = along / radius + spin;
        if (brake - std::abs(drive) > grip && std::abs(along) > kLockSpeed) s.angularVelocity = 0;
        s.grounded = true;
        s.load = load;
        s.contactPoint = toGlm(point);
        s.contactNormal = toGlm(normal);
        s.forwardSlip = s.angularVelocity * radius - along;
        s.sidewaysSlip = relative.dot(side);
        s.rotation = std::fmod(s.rotation + glm::degrees(s.angularVelocity * dt), 360.0f);
    }
    return grouped;
}

} // namespace host
