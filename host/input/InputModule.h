#pragma once
// The player's input inside the engine. Before each frame the window loop (or a test) fills
// state(); at the frame's start this module lays out and routes the UI pointers, gathers the
// driving controls from the keyboard, the controller and the on-screen controls of the vehicle
// package's mobile input mode, writes them to the package's DriverInput, and reports the back key
// to the Device. At the frame's end it clears the per-frame edges, ready for the next frame's
// events. Without the vehicle package's settings module the on-screen controls steer as buttons.
//
// Others write the DriverInput too (play scripts, replays, the autopilot). A value someone else
// wrote since this module last did is kept as theirs until they write again, and is combined
// with the player's (the stronger axis, either flag), so neither side cancels the other.
#include "host/core/Engine.h"
#include "host/input/DriveMapping.h"
#include "host/input/InputBindings.h"
#include "host/input/InputState.h"
#include "host/input/UiPointer.h"

namespace host {

class InputModule : public EngineModule {
public:
    explicit InputModule(Engine& engine, InputBindings bindings = InputBindings::defaults());

    InputState& state() { return m_state; }
    const InputBindings& bindings() const { return m_bindings; }
    UiPointer& pointer() { return m_pointer; }
    const UiPointer& pointer() const { return m_pointer; }

    /// The driving controls of this frame (valid from frameBegin on).
    const DriveCommand& drive() const { return m_drive; }

    void frameBegin() override;
    void lateFrame() override;

private:
    template <class T> struct Shared {
        T others{};  ///< what another writer last put there
        T written{}; ///< what this module last put there
    };
    DriveCommand onScreen() const;
    void writeDriverInput();

    Engine& m_engine;
    InputState m_state;
    InputBindings m_bindings;
    UiPointer m_pointer;
    DriveCommand m_drive;
    Shared<float> m_throttle, m_brake, m_steer;
    Shared<bool> m_handbrake, m_nitro;
    bool m_backHeld = false; ///< the back key as this module last reported it
};

} // namespace host
