// Device state as the game reads it, with the clock, random source and network probe fixed.
#include "host/device/Device.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "tests/support/TestContent.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using host::NetworkReachability;

class DeviceState : public ::testing::Test {
protected:
    // Adds the module on request rather than in SetUp, so each test can choose its configuration
    // first. The engine owns the device, and the reference lasts as long as the engine.
    host::Device& device(host::DeviceConfig config = {}) {
        return engine.addModule(std::make_unique<host::Device>(engine, std::move(config)));
    }
    testing_support::TestContent content;
    host::Engine engine{{content.root().string(), nullptr}};
};

TEST_F(DeviceState, AnOverrideWinsOverTheOperatingSystemsNetworkState) {
    host::DeviceConfig config;
    config.reachabilityOverride = NetworkReachability::NotReachable;
    host::Device& d = device(config);
    int probes = 0;
    // The probe captures a local by reference while the device outlives the test body, so it must
    // not be called after the test returns. Setting an empty probe further down drops it.
    d.setReachabilityProbe([&] {
        ++probes;
        return NetworkReachability::ReachableViaLocalAreaNetwork;
    });
    EXPECT_EQ(d.internetReachability(), NetworkReachability::NotReachable);
    EXPECT_EQ(probes, 0);
    // An empty optional removes the override, so readings go to the probe again.
    d.setReachabilityOverride(std::nullopt);
    EXPECT_EQ(d.internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(d.internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(probes, 2) << "every reading asks again, as the connectivity test reads twice";
    d.setReachabilityOverride(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(d.internetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    // The real probe answers without failing on this machine, whatever its network.
    d.setReachabilityProbe({});
    d.setReachabilityOverride(std::nullopt);
    const NetworkReachability real = d.internetReachability();
    EXPECT_TRUE(real == NetworkReachability::NotReachable ||
                real == NetworkReachability::ReachableViaLocalAreaNetwork ||
                real == NetworkReachability::ReachableViaCarrierDataNetwork);
}

TEST_F(DeviceState, ReachabilityNamesParseForSettingsAndFlags) {
    EXPECT_EQ(host::parseNetworkReachability("NotReachable"), NetworkReachability::NotReachable);
    EXPECT_EQ(host::parseNetworkReachability("ReachableViaLocalAreaNetwork"),
              NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(host::parseNetworkReachability("ReachableViaCarrierDataNetwork"),
              NetworkReachability::ReachableViaCarrierDataNetwork);
    // Only the exact enumerator names are accepted; other text gives an empty optional rather than
    // a default.
    EXPECT_EQ(host::parseNetworkReachability("online"), std::nullopt);
    EXPECT_EQ(host::parseNetworkReachability(""), std::nullopt);
}

TEST_F(DeviceState, TheBackKeyIsPressedForOneFrameAndHeldWhileDown) {
    host::Device& d = device();
    std::vector<std::pair<bool, bool>> seen;
    // Sets the raw key state before each frame, and the frame turns it into pressed and held.
    // Pressed needs a change from up to down, so the second and third true in a row give held
    // alone, and the last true, after a release, is a new press.
    for (bool down : {false, true, true, true, false, true}) {
        d.setBackKeyDown(down);
        engine.frame(1.0f / 60);
        seen.emplace_back(d.backKeyPressed(), d.backKeyHeld());
    }
    EXPECT_EQ(seen,
              (std::vector<std::pair<bool, bool>>{
                  {false, false}, {true, true}, {false, true}, {false, true}, {false, false}, {true, true}}));
}

TEST_F(DeviceState, RandomIntegersStayInTheirHalfOpenRangeAndRepeatWithTheSeed) {
    host::DeviceConfig config;
    config.randomSeed = 42;
    host::Device& d = device(config);
    std::vector<int> first;
    std::set<int> drawn;
    // With four values and 400 draws, missing one by chance is practically impossible, and the
    // fixed seed makes the outcome repeatable.
    for (int i = 0; i < 400; ++i) {
        const int v = d.randomRange(0, 4);
        first.push_back(v);
        drawn.insert(v);
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3})) << "the maximum is never drawn";
    // The same seed as in the configuration restarts the sequence. This works because the 400
    // recorded draws were the first ones made by this device.
    d.seedRandom(42);
    for (int i = 0; i < 400; ++i)
        ASSERT_EQ(d.randomRange(0, 4), first[static_cast<std::size_t>(i)]);
    // A range holding one value, an empty range and a reversed one all return the lower argument:
    // {7, 3} gives 7.
    for (auto [lo, hi] : {std::pair{0, 1}, {5, 5}, {7, 3}, {-2, -2}})
        EXPECT_EQ(d.randomRange(lo, hi), lo);
    for (int i = 0; i < 100; ++i) {
        // Unlike the integer version, the float range may return its maximum, hence the inclusive
        // upper check.
        const float f = d.randomRange(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_EQ(d.randomRange(2.0f, 2.0f), 2.0f);
}

TEST_F(DeviceState, QualityLevelIsClampedToTheList) {
    host::DeviceConfig config;
    config.qualityLevel = 9;
    host::Device& d = device(config);
    // The default list has three levels, so valid indices are 0 to 2 and the configured 9 becomes
    // 2.
    EXPECT_EQ(d.qualityLevel(), 2);
    // Setting goes through the same clamp: -1 is raised to 0 and 3 is lowered to 2.
    for (auto [set, kept] : {std::pair{1, 1}, {-1, 0}, {3, 2}}) {
        d.setQualityLevel(set);
        EXPECT_EQ(d.qualityLevel(), kept) << set;
    }
}

TEST_F(DeviceState, TheClockIsInjectableAndDatesAreCheckedForRealDays) {
    host::Device& d = device();
    d.setClock([] { return host::DateTime{2027, 1, 2, 17, 30, 0}; });
    const auto release = host::DateTime::date(2027, 1, 2);
    ASSERT_TRUE(release);
    // A plain date means midnight at its start, so a release dated today has already passed at
    // 17:30, while tomorrow's date is still ahead.
    EXPECT_LE(*release, d.now());
    EXPECT_LT(d.now(), *host::DateTime::date(2027, 1, 3));
    EXPECT_EQ(d.now().toString(), "2027-01-02 17:30:00");
    struct Case {
        int y, m, day;
        // Whether the date exists. The century rule is covered from both sides: 1900 is no leap
        // year, but 2000, divisible by 400, is. Month 0, month 13 and year 0 are refused too.
        bool real;
    } cases[] = {{2024, 2, 29, true},  {2023, 2, 29, false}, {1900, 2, 29, false}, {2000, 2, 29, true},
                 {2027, 4, 31, false}, {2027, 13, 1, false}, {2027, 0, 1, false},  {0, 1, 1, false}};
    for (const Case& c : cases)
        EXPECT_EQ(host::DateTime::date(c.y, c.m, c.day).has_value(), c.real)
            << c.y << "-" << c.m << "-" << c.day;
    EXPECT_LE(host::DateTime::earliest(), *host::DateTime::date(1, 1, 1)) << "an open release gate";
    // An empty function removes the fixed clock.
    d.setClock({});
    EXPECT_GE(d.now().year, 2024) << "back on the system clock";
}

TEST_F(DeviceState, QuitAsksTheEngineToStopAndShareLogsTheText) {
    host::Device& d = device();
    host::LogCapture log;
    d.share("Drive trucks!\nhttps://example.test/app");
    EXPECT_TRUE(log.contains("share: Drive trucks!\nhttps://example.test/app"));
    d.quit();
    // quit() leaves a request on the engine instead of ending the process, which is why the test
    // can still read it.
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(DeviceState, ADeviceIsMadeOnFirstAskWithTheDefaults) {
    host::Device& d = host::Device::of(engine);
    // Both calls must return the same object; a second device would split state such as the screen
    // size and quality level.
    EXPECT_EQ(&host::Device::of(engine), &d);
    EXPECT_EQ(d.screenWidth(), 1280);
    EXPECT_EQ(d.safeAreaWidth(), 1280);
    EXPECT_EQ(d.deviceScale(), 1);
    EXPECT_EQ(d.qualityLevels(), (std::vector<std::string>{"Low", "Medium", "High"}));
    // The last argument is the scale; a 0 leaves the previous value of 1 in place.
    d.setScreen(2400, 1080, 2300, 0);
    EXPECT_EQ(d.deviceScale(), 1) << "a scale of 0 would divide by zero downstream";
}

} // namespace
