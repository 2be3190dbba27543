#pragma once
// Code that takes part in every physics step, such as vehicle wheels: it runs inside the step,
// after the bodies have moved and before contacts are reported, in the order of registration.
// It may push bodies (through the physics layer's internals) but must not add or remove anything.
namespace host {

class PhysicsWorld;

class StepParticipant {
public:
    StepParticipant() = default;
    StepParticipant(const StepParticipant&) = delete;
    StepParticipant& operator=(const StepParticipant&) = delete;
    /// Leaves the world it is registered with, if that still exists.
    virtual ~StepParticipant();
    virtual void physicsStep(float dt) = 0;

private:
    friend class PhysicsWorld;
    PhysicsWorld* m_world = nullptr;
};

} // namespace host
