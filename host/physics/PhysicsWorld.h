#pragma once
// The engine module that owns the rigid-body world (Bullet underneath; no Bullet type appears in
// this header). One step of the engine's fixed clock is one physics step:
//   1. bring the world up to date with the scene: new, changed and removed colliders, bodies and
//      joints; placements written by hand (teleports) and moves of kinematic bodies and of
//      static colliders and trigger volumes. A static collider or volume that has been still for
//      16 looks is looked at in one step out of 8 only, until it is seen to change: a move by
//      hand of a long-still one shows up to 7 steps (0.14 s) late. Moving bodies, and anything
//      riding on them, are followed every step;
//   2. one Bullet step of exactly `dt` (no sub-stepping, so a fixed step gives a fixed result),
//      with the registered step participants (vehicle wheels) run at its start;
//   3. write the moving bodies' placements back to their objects;
//   4. find the trigger overlaps and the solid contacts, diff them against the previous step and
//      raise, in this order: trigger exits, trigger enters, trigger stays, collision enters; each
//      group sorted by the colliders' registration order, so the order is the same run to run.
//
// Events go to the enabled components of the collider's object and, when the collider belongs to
// a body on another object, of the body's object too. The trigger's side receives the collider
// that entered; the entering side receives the trigger. Stay is raised in every step after the
// one with the enter, for as long as the collider stays inside. A collider counts as inside a
// volume once their shapes overlap. Volumes notice bodies (dynamic or kinematic) and the
// colliders riding on them, never static colliders, other volumes or their own body; kinematic
// bodies and static colliders pass through each other unreported.
//
// Handlers may create, destroy, deactivate or re-parent objects: nothing is changed in the middle
// of the Bullet step, and the world picks up changes at the next step. A collider that is
// disabled, deactivated or destroyed while inside a volume leaves it at once: its exits are
// raised from within the call that disabled it (for a destroy, at the end of the frame).
#include "host/core/Engine.h"

#include <glm/glm.hpp>
#include <memory>

namespace host {

class Collider;
class ConfigurableJoint;
class Rigidbody;
class StepParticipant;
namespace physics_detail {
struct World;
}

class PhysicsWorld : public EngineModule {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    /// The engine's physics world; added on first use. The app adds it at start-up: adding a
    /// module while the engine runs the modules' steps is not allowed.
    static PhysicsWorld& of(Engine& engine);

    void fixedStep(float dt) override;

    glm::vec3 gravity() const;
    void setGravity(glm::vec3 g); ///< m/s^2, default (0, -9.81, 0)

    void addParticipant(StepParticipant& participant);
    void removeParticipant(StepParticipant& participant);

    /// The Bullet side, for the physics and vehicle layers' own sources and the benchmarks
    /// (declared in host/physics/PhysicsInternal.h).
    physics_detail::World& internals() { return *m_world; }

private:
    friend class Collider;
    friend class Rigidbody;
    friend class ConfigurableJoint;

    void attach(Collider& c);
    void detach(Collider& c, bool raiseExits);
    void attach(Rigidbody& b);
    void detach(Rigidbody& b);
    void attach(ConfigurableJoint& j);
    void detach(ConfigurableJoint& j);

    std::unique_ptr<physics_detail::World> m_world;
};

} // namespace host
