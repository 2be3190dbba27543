/*
 * Turns raw input state into driving commands without keeping any state of its own.
 * mapKeysAndPad() reads digital bindings first, then lets the controller's analogue axes, passed
 * through the deadzone, override them where they are stronger. tiltSteer() gives a separate
 * steering value, and DriveCommand::combined() merges commands from several sources.
 */
#include "host/input/DriveMapping.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

// With edge set, asks whether a bound control went down this frame; otherwise whether it is held.
// One match among the bound keys or buttons is enough.
bool any(const InputState& s, const InputBindings& b, DriveAction a, bool edge) {
    const auto i = static_cast<std::size_t>(a);
    for (int k : b.keys[i])
        if (edge ? s.keyPressed(k) : s.keyDown(k)) return true;
    if (s.padConnected())
        for (int p : b.padButtons[i])
            if (edge ? s.padButtonPressed(p) : s.padButton(p)) return true;
    return false;
}

} // namespace

float strongerAxis(float a, float b) {
    return std::abs(a) >= std::abs(b) ? a : b;
}

DriveCommand DriveCommand::combined(const DriveCommand& o) const {
    DriveCommand c;
    c.throttle = std::max(throttle, o.throttle);
    c.brake = std::max(brake, o.brake);
    c.steer = strongerAxis(steer, o.steer);
    c.handbrake = handbrake || o.handbrake;
    c.nitro = nitro || o.nitro;
    c.reset = reset || o.reset;
    c.back = back || o.back;
    c.cycleCamera = cycleCamera || o.cycleCamera;
    return c;
}

float applyDeadzone(float value, float deadzone) {
    value = std::clamp(value, -1.0f, 1.0f);
    const float magnitude = std::abs(value);
    if (magnitude <= deadzone || deadzone >= 1) return 0;
    // Rescales what lies beyond the deadzone and restores the sign: with a deadzone of 0.2, -0.6
    // gives 0.4 / 0.8 = 0.5, returned as -0.5. The test above keeps the divisor above zero.
    return std::copysign((magnitude - deadzone) / (1 - deadzone), value);
}

DriveCommand mapKeysAndPad(const InputState& s, const InputBindings& b) {
    DriveCommand c;
    c.throttle = any(s, b, DriveAction::Throttle, false) ? 1.0f : 0.0f;
    c.brake = any(s, b, DriveAction::Brake, false) ? 1.0f : 0.0f;
    // Holding left and right together gives 0.
    c.steer = (any(s, b, DriveAction::SteerRight, false) ? 1.0f : 0.0f) -
              (any(s, b, DriveAction::SteerLeft, false) ? 1.0f : 0.0f);
    c.handbrake = any(s, b, DriveAction::Handbrake, false);
    c.nitro = any(s, b, DriveAction::Nitro, false);
    c.reset = any(s, b, DriveAction::Reset, true);
    c.back = any(s, b, DriveAction::Back, true);
    c.cycleCamera = any(s, b, DriveAction::Camera, true);
    if (s.padConnected()) {
        c.throttle = std::max(c.throttle, applyDeadzone(s.padAxis(PadAxis::TriggerRight), b.deadzone));
        c.brake = std::max(c.brake, applyDeadzone(s.padAxis(PadAxis::TriggerLeft), b.deadzone));
        c.steer = strongerAxis(c.steer, applyDeadzone(s.padAxis(PadAxis::LeftX), b.deadzone));
    }
    return c;
}

float tiltSteer(const InputState& s, float fullTiltDegrees) {
    if (const auto& a = s.accelerometer()) {
        // Held in landscape, rolling the phone moves gravity along its x axis.
        const float g = glm::length(*a);
        // A zero-length reading has no direction and would divide by zero below.
        if (g <= 0) return 0;
        // The sideways share of gravity is the sine of the roll. A share of 0.5 is 30 degrees,
        // full lock by default. The inner clamp keeps rounding from pushing asin outside its
        // domain.
        const float rollDegrees = std::asin(std::clamp(a->x / g, -1.0f, 1.0f)) * 57.29578f;
        return std::clamp(rollDegrees / fullTiltDegrees, -1.0f, 1.0f);
    }
    const float width = s.windowSize().x;
    if (width <= 0) return 0;
    // In a window 1280 wide, x = 960 gives 0.5.
    return std::clamp(s.mousePosition().x / width * 2 - 1, -1.0f, 1.0f);
}

} // namespace host
