/*
 * Turns upgrade stats into vehicle numbers. Torque and RPM are plain multiples, while handling and
 * nitro find the stat's row in kSteps and use that row number as an index into their own table.
 * The three tables therefore need the same number of rows in the same order.
 */
#include "game/truck/TruckTuning.h"

#include <array>

namespace truck {
namespace {

struct Step {
    float low, high;
};

constexpr std::array<Step, 10> kSteps{{{0.0f, 0.1f},
                                       {0.1f, 0.2f},
                                       {0.2f, 0.3f},
                                       {0.3f, 0.4f},
                                       {0.4f, 0.5f},
                                       {0.5f, 0.6f},
                                       {0.6f, 0.7f},
                                       {0.7f, 0.8f},
                                       {0.8f, 0.9f},
                                       {0.9f, 1.0f}}};

// Linear and angular steering assist per handling row. Rows 8 and 9 share a linear strength
// and the angular one skips 0.11: that is the tuning the trucks were balanced with.
constexpr std::array<std::array<float, 2>, 10> kHandling{{{0.2f, 0.19f},
                                                          {0.3f, 0.18f},
                                                          {0.4f, 0.17f},
                                                          {0.5f, 0.16f},
                                                          {0.6f, 0.15f},
                                                          {0.7f, 0.14f},
                                                          {0.8f, 0.13f},
                                                          {0.9f, 0.12f},
                                                          {0.9f, 0.1f},
                                                          {1.0f, 0.0f}}};

// Gauge share drained per second, by row: a full gauge lasts 5 s at 0.2 and 6.25 s at 0.16, and
// the last row's 0 never empties it.
constexpr std::array<float, 10> kNitroDrain{0.2f,  0.19f, 0.18f, 0.17f, 0.16f,
                                            0.15f, 0.14f, 0.13f, 0.1f,  0.0f};

/// First row holding `value`; comparisons with NaN are false, so NaN finds none.
std::optional<std::size_t> stepOf(float value) {
    // Neighbouring rows share a bound, so the search order decides: 0.5f fits rows 4 and 5 and
    // gets 4, while 0.55f fits row 5 alone.
    for (std::size_t row = 0; row < kSteps.size(); ++row)
        if (value >= kSteps[row].low && value <= kSteps[row].high) return row;
    return std::nullopt;
}

} // namespace

float engineTorqueFor(float power) {
    return power * 5000.0f;
}

float maxEngineRpmFor(float acceleration) {
    return acceleration * 10000.0f;
}

HandlingAssist handlingAssistFor(float handling) {
    // Starts from the linear formula so that a stat without a row still gets values. A row
    // replaces linear and angular but not traction: for 0.5f, row 4 gives 0.6 and 0.15 and
    // traction stays 0.5.
    HandlingAssist assist{1.0f - handling, 1.0f - handling, handling};
    if (const auto row = stepOf(handling)) {
        assist.linear = kHandling[*row][0];
        assist.angular = kHandling[*row][1];
    }
    return assist;
}

std::optional<float> nitroDrainRateFor(float nitro) {
    if (const auto row = stepOf(nitro)) return kNitroDrain[*row];
    return std::nullopt;
}

} // namespace truck
