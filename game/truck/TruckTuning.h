#pragma once
// The fixed mapping from the four upgrade stats (0..1, bought in steps of 0.1 in the garage) to
// the vehicle controller's parameters and the nitro drain rate. Pure functions, so the tables
// can be checked without a scene.
//
// The step tables are searched from the top for the first closed interval [low, high] holding
// the stat, with single-precision bounds: a stat on a shared bound belongs to the lower row.
// A stat outside 0..1 or not a number matches no row.
#include <optional>

namespace truck {

struct HandlingAssist {
    float linear = 0;   ///< steering-assist linear strength
    float angular = 0;  ///< steering-assist angular strength
    float traction = 0; ///< traction-assist strength
};

/// Engine torque for the power stat: stat x 5000, unclamped.
float engineTorqueFor(float power);
/// Maximum engine RPM for the acceleration stat: stat x 10000, unclamped.
float maxEngineRpmFor(float acceleration);
/// Assist strengths for the handling stat; outside the table they stay 1 - h, 1 - h, h.
HandlingAssist handlingAssistFor(float handling);
/// Nitro gauge drained per second of boosting; empty when the stat matches no row, in which case
/// the nitro component keeps the rate it has.
std::optional<float> nitroDrainRateFor(float nitro);

} // namespace truck
