#pragma once
// The player's input inside the engine. Before each frame the window loop (or a test) fills
// state(); at the frame's start this module lays out and routes the UI pointers, gathers the
// driving controls from the keyboard, the controller and the on-screen controls of the current
// mobile input mode, and reports the back key to the Device. At the frame's end it clears the
// per-frame edges, ready for the next frame's events.
#include "host/core/Engine.h"
#include "host/input/DriveMapping.h"
#include "host/input/InputBindings.h"
#include "host/input/InputState.h"
#include "host/input/UiPointer.h"

#include <array>
#include <optional>

namespace host {

/// How the on-screen controls steer: left/right buttons, the steering wheel, or tilting.
enum class MobileInputMode { TouchButtons, SteeringWheel, Tilt };

class InputModule : public EngineModule {
public:
    explicit InputModule(Engine& engine, InputBindings bindings = InputBindings::defaults());

    InputState& state() { return m_state; }
    const InputBindings& bindings() const { return m_bindings; }
    UiPointer& pointer() { return m_pointer; }
    const UiPointer& pointer() const { return m_pointer; }

    /// The driving controls of this frame (valid from frameBegin on).
    const DriveCommand& drive() const { return m_drive; }
    void setMobileInputMode(MobileInputMode mode) { m_mode = mode; }
    MobileInputMode mobileInputMode() const { return m_mode; }

    /// Controls held by a play script, as if a key of the action were down.
    void setScripted(DriveAction action, bool down);
    /// A scripted tilt (-1..1) in place of the device's; nullopt returns to the device.
    void setScriptedTilt(std::optional<float> tilt) { m_scriptedTilt = tilt; }

    void frameBegin() override;
    void lateFrame() override;

private:
    DriveCommand onScreen() const;

    Engine& m_engine;
    InputState m_state;
    InputBindings m_bindings;
    UiPointer m_pointer;
    DriveCommand m_drive;
    MobileInputMode m_mode = MobileInputMode::TouchButtons;
    std::array<bool, driveActionCount> m_scripted{};
    std::array<bool, driveActionCount> m_scriptedBefore{};
    std::optional<float> m_scriptedTilt;
};

} // namespace host
