#pragma once
// What the driver asks of the vehicle this moment. The app fills it from the keyboard, a gamepad
// or the on-screen controls of the current mobile input mode; headless runs and tests fill it
// from scripts. Only the active player vehicle reads it. Values outside their ranges are clamped
// by the reader.
namespace host {

struct DriverInput {
    float throttle = 0; ///< 0..1
    /// 0..1. Brakes while the vehicle rolls forwards; at a standstill it drives backwards
    /// where reverse is allowed.
    float brake = 0;
    float steer = 0;          ///< -1 full left .. 1 full right
    bool handbrake = false;   ///< locks the rear wheels
    bool nitro = false;       ///< the boost is asked for (the nitro component decides)
    bool reverseGear = false; ///< the gear selector is in reverse: the throttle drives backwards
};

} // namespace host
