/*
 * Checks how truck stats become tuning values by calling free functions in `truck` and comparing
 * what they return, so no engine or fixture is needed. The two table lookups run over rows of
 * inputs with expected results, covering bounds, values outside the table and NaN. The plain
 * scalings are checked at single points.
 */
#include "game/truck/TruckTuning.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct HandlingCase {
    float h;
    float linear, angular, traction;
};

TEST(TruckTuning, HandlingTakesTheFirstRowHoldingTheStatAndKeepsTheFallbackOutsideTheTable) {
    // A value on a shared bound takes the lower row: 0.4 expects 0.5 and 0.16, while 0.45 expects
    // 0.6 and 0.15. Traction is h itself in each case.
    const HandlingCase cases[] = {
        {0.0f, 0.2f, 0.19f, 0.0f}, // all-zero start
        {0.1f, 0.2f, 0.19f, 0.1f}, // shared bound: row 1
        {0.15f, 0.3f, 0.18f, 0.15f},
        {0.4f, 0.5f, 0.16f, 0.4f}, // shared bound: row 4
        {0.45f, 0.6f, 0.15f, 0.45f},
        {0.5f, 0.6f, 0.15f, 0.5f}, // shared bound: row 5
        {0.6f, 0.7f, 0.14f, 0.6f}, // shared bound: row 6
        {0.75f, 0.9f, 0.12f, 0.75f},
        {0.8f, 0.9f, 0.12f, 0.8f}, // shared bound: row 8
        {0.85f, 0.9f, 0.1f, 0.85f},
        {0.9f, 0.9f, 0.1f, 0.9f}, // shared bound: row 9
        {0.95f, 1.0f, 0.0f, 0.95f},
        {1.0f, 1.0f, 0.0f, 1.0f},
        {1.2f, 1.0f - 1.2f, 1.0f - 1.2f, 1.2f}, // above the table: 1 - h, 1 - h, h
        {-0.5f, 1.5f, 1.5f, -0.5f},             // below the table
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.h);
        const auto a = truck::handlingAssistFor(c.h);
        EXPECT_FLOAT_EQ(a.linear, c.linear);
        EXPECT_FLOAT_EQ(a.angular, c.angular);
        EXPECT_FLOAT_EQ(a.traction, c.traction);
    }
}

TEST(TruckTuning, HandlingNotANumberMatchesNoRow) {
    const auto a = truck::handlingAssistFor(kNaN);
    // NaN is unequal to itself, so an equality check could not confirm it.
    EXPECT_TRUE(std::isnan(a.linear));
    EXPECT_TRUE(std::isnan(a.angular));
    EXPECT_TRUE(std::isnan(a.traction));
}

// An empty rate means no row matched, which differs from a matched rate of zero: 0.95 gives 0.0,
// but 1.01 gives nothing.
struct NitroCase {
    float n;
    std::optional<float> rate;
};

TEST(TruckTuning, NitroRateComesFromTheFirstMatchingRowOrNotAtAll) {
    const NitroCase cases[] = {
        {0.0f, 0.2f},          {0.1f, 0.2f},           {0.35f, 0.17f},       {0.4f, 0.17f}, {0.5f, 0.16f},
        {0.65f, 0.14f},        {0.85f, 0.1f},          {0.9f, 0.1f},         {0.95f, 0.0f}, {1.0f, 0.0f},
        {1.01f, std::nullopt}, {-0.01f, std::nullopt}, {kNaN, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        const auto rate = truck::nitroDrainRateFor(c.n);
        ASSERT_EQ(rate.has_value(), c.rate.has_value());
        if (rate) {
            EXPECT_FLOAT_EQ(*rate, *c.rate);
        }
    }
}

// The factors are 5000 for torque and 10000 for rpm: 0.4 gives 2000 and 4000, 1.5 gives 7500, and
// -0.1 gives -1000 rpm.
TEST(TruckTuning, TorqueAndMaximumRpmScaleTheStatWithoutClamping) {
    EXPECT_FLOAT_EQ(truck::engineTorqueFor(0.4f), 2000.0f);
    EXPECT_FLOAT_EQ(truck::maxEngineRpmFor(0.4f), 4000.0f);
    EXPECT_FLOAT_EQ(truck::engineTorqueFor(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(truck::maxEngineRpmFor(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(truck::engineTorqueFor(1.5f), 7500.0f);
    EXPECT_FLOAT_EQ(truck::maxEngineRpmFor(-0.1f), -1000.0f);
}

} // namespace
