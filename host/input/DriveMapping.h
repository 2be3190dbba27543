#pragma once
// From device state to driving controls. Pure functions: the input module combines them with
// the on-screen controls each frame, and tests call them directly.
#include "host/input/InputBindings.h"
#include "host/input/InputState.h"

namespace host {

/// One frame of the player's driving intent. Axes are 0..1 (steer -1 left .. 1 right); the
/// last three are edges: true in the frame the control went down.
struct DriveCommand {
    float throttle = 0, brake = 0, steer = 0;
    bool handbrake = false, nitro = false;
    bool reset = false, back = false, cycleCamera = false;

    /// Each axis the stronger of the two, each flag either's.
    DriveCommand combined(const DriveCommand& other) const;
};

/// The one further from 0 (the first on a tie): two steering sources never cancel out.
float strongerAxis(float a, float b);

/// 0 inside the deadzone, then rescaled so the stick's full travel still reaches +-1.
float applyDeadzone(float value, float deadzone);

/// Keyboard (digital, full travel) and the game controller (triggers for throttle and brake,
/// left stick for steering, buttons per the bindings).
DriveCommand mapKeysAndPad(const InputState& state, const InputBindings& bindings);

/// The device's tilt as steering: the accelerometer's sideways reading where there is one
/// (full lock at `fullTiltDegrees` of roll), else the mouse's place across the window
/// (left edge -1, centre 0, right edge 1).
float tiltSteer(const InputState& state, float fullTiltDegrees = 30);

} // namespace host
