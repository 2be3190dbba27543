#pragma once
// Code that takes part in every physics step, such as vehicle wheels: it runs inside the step,
// before gravity and the contact and joint solver act (so its pushes are solved together with
// them), in the order of registration. It may push bodies (through the physics layer's
// internals) but must not add or remove anything.
namespace host {

class PhysicsWorld;
class Rigidbody;

class StepParticipant {
public:
    StepParticipant() = default;
    StepParticipant(const StepParticipant&) = delete;
    StepParticipant& operator=(const StepParticipant&) = delete;
    /// Leaves the world it is registered with, if that still exists.
    virtual ~StepParticipant();
    virtual void physicsStep(float dt) = 0;
    /// The body is leaving the world (disabled or destroyed): let go of its Bullet side now.
    virtual void bodyRemoved(const Rigidbody& /*body*/) {}

protected:
    /// Registered with a world that still exists.
    bool inWorld() const { return m_world != nullptr; }

private:
    friend class PhysicsWorld;
    PhysicsWorld* m_world = nullptr;
};

} // namespace host
