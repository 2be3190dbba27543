/*
 * Checks how TruckSwitchManager picks the driven truck, sets the control mode and tunes the truck
 * from the garage's stats. The fixture builds a level in code with the truck and the manager's
 * object both inactive; startLevel then wakes the manager and runs one frame. Stats pass through
 * the UP_GRADE statics, so publish must come before the activation that reads them. The last part
 * drives two trucks to confirm that more power gives a measurably faster start.
 */
#include "game/truck/TruckSwitchManager.h"

#include "game/garage/UP_GRADE.h"
#include "game/garage/bodies.h"
#include "game/missions/lookat.h"
#include "game/progress/PlayerPositionManager.h"
#include "game/truck/nos.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/GroundCollider.h"
#include "host/physics/PhysicsWorld.h"
#include "host/physics/Rigidbody.h"
#include "host/ui/Outline.h"
#include "host/vehicle/MiniMap.h"
#include "host/vehicle/MiniMapCompass.h"
#include "host/vehicle/VehicleController.h"
#include "host/vehicle/VehicleSettings.h"
#include "host/vehicle/VehicleWheel.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace {

constexpr float kStep = 0.02f;

struct Stats {
    float handling = 0, accerlaration = 0, power = 0, nitro = 0;
};

// The stats are static and shared by every level in the process; a later call replaces all four
// values.
void publish(const Stats& s) {
    UP_GRADE::SelectedHandling = s.handling;
    UP_GRADE::SelectedAccerlaration = s.accerlaration;
    UP_GRADE::SelectedPower = s.power;
    UP_GRADE::SelectedNitro = s.nitro;
}

/// A level scene: the truck (inactive until placed) on flat ground, the manager with its
/// mini-map, compass and three highlights, and a truck body switcher.
class Level : public ::testing::Test {
public:
    void SetUp() override {
        // Statics keep what the previous test left, so the stats and the chosen truck are cleared
        // first.
        publish({});
        TruckSwitchManager::SELECTED_TRUCK = 0;
        host::PhysicsWorld::of(engine);
        host::VehicleSettings::of(engine);
        engine.createObject("ground").addComponent<host::GroundCollider>();

        truck = &engine.createObject("truck");
        truck->transform().setPosition({0, 0.3f, 0});
        auto* rb = truck->addComponent<host::Rigidbody>();
        rb->mass = 3000;
        rb->centerOfMass = {0, 0.6f, 0};
        auto* chassis = truck->addComponent<host::BoxCollider>();
        chassis->size = {2.2f, 0.8f, 6};
        chassis->center = {0, 0.9f, 0};
        const std::array<glm::vec3, 4> mounts{{{-1, 0.4f, 2}, {1, 0.4f, 2}, {-1, 0.4f, -2}, {1, 0.4f, -2}}};
        for (const auto& m : mounts) {
            auto& w = engine.createObject("wheel", truck);
            w.transform().setLocalPosition(m);
            w.addComponent<host::VehicleWheel>();
        }
        controller = truck->addComponent<host::VehicleController>();
        booster = truck->addComponent<nos>();
        // Differs from the first rate expected in the tuning table, 0.2, so a match there proves
        // that activation wrote the value.
        booster->fillAmount = 0.05f;
        changer = truck->addComponent<bodies>();
        truck->setActive(false);

        auto& level = engine.createObject("level");
        // Inactive before the manager is added, so it does not wake until its references are set
        // and startLevel is called.
        level.setActive(false);
        map = engine.createObject("miniMap").addComponent<host::MiniMap>();
        compass = engine.createObject("compass").addComponent<host::MiniMapCompass>();
        for (auto*& o : outlines)
            o = engine.createObject("modeButton").addComponent<host::Outline>();
        manager = level.addComponent<TruckSwitchManager>();
        manager->p1 = truck;
        manager->target = map;
        manager->compassTaget = compass;
        manager->allOutLIne = {outlines[0], outlines[1], outlines[2]};
        manager->body = changer;
        camera = engine.createObject("lookCamera").addComponent<lookat>();
        manager->ctarget = camera;
    }
    void startLevel() {
        engine.findPath("level")->setActive(true);
        // One frame, so that the manager's start-up has run before the test goes on.
        engine.frame(kStep);
    }
    std::array<bool, 3> lit() const {
        return {outlines[0]->enabled(), outlines[1]->enabled(), outlines[2]->enabled()};
    }

    host::Engine engine{{}};
    host::SceneObject* truck = nullptr;
    host::VehicleController* controller = nullptr;
    nos* booster = nullptr;
    bodies* changer = nullptr;
    host::MiniMap* map = nullptr;
    host::MiniMapCompass* compass = nullptr;
    std::array<host::Outline*, 3> outlines{};
    lookat* camera = nullptr;
    TruckSwitchManager* manager = nullptr;
};

TEST_F(Level, StartMakesP1TheDrivenTruckFollowedByTheMapInTouchButtonMode) {
    // The third highlight and the tilt mode are set as leftovers, which the start must undo in
    // favour of touch buttons and the first highlight.
    outlines[2]->setEnabled(true);
    host::VehicleSettings::of(engine).mobileInputMode =
        host::MobileInputMode::Tilt; // an earlier level's choice
    startLevel();
    EXPECT_EQ(TruckSwitchManager::instance.get(), manager);
    EXPECT_EQ(host::VehicleSettings::of(engine).activePlayerVehicle.get(), controller);
    EXPECT_EQ(manager->currentTruck.get(), truck);
    EXPECT_EQ(map->target.get(), truck);
    EXPECT_EQ(compass->target.get(), truck);
    EXPECT_EQ(host::VehicleSettings::of(engine).mobileInputMode, host::MobileInputMode::TouchButtons);
    EXPECT_EQ(lit(), (std::array<bool, 3>{true, false, false}));
}

TEST_F(Level, EachControlModeSetsItsInputAndLightsOnlyItsHighlight) {
    startLevel();
    struct Case {
        const char* select; ///< the operation the mode's button calls
        host::MobileInputMode mode;
        std::array<bool, 3> lit;
    };
    // All cases run on one manager, so each must also put out the highlight lit by the case before
    // it. Highlight 0 belongs to touch buttons, 1 to the steering wheel and 2 to tilt.
    const Case cases[] = {
        {"useTiltNow", host::MobileInputMode::Tilt, {false, false, true}},
        {"useStreeingNow", host::MobileInputMode::SteeringWheel, {false, true, false}},
        {"useBTNnow", host::MobileInputMode::TouchButtons, {true, false, false}},
        {"useTiltNow", host::MobileInputMode::Tilt, {false, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.select);
        ASSERT_TRUE(manager->call(c.select));
        EXPECT_EQ(host::VehicleSettings::of(engine).mobileInputMode, c.mode);
        EXPECT_EQ(lit(), c.lit);
    }
}

TEST_F(Level, TestingSwitchReplacesTheGaragesTruck) {
    // The garage chose 2; with testing on, whichPlayer replaces it with 5 when the level starts.
    TruckSwitchManager::SELECTED_TRUCK = 2;
    manager->testing = true;
    manager->whichPlayer = 5;
    startLevel();
    EXPECT_EQ(TruckSwitchManager::SELECTED_TRUCK, 5);
}

TEST_F(Level, ActivationTunesTheDrivenTruckFromThePublishedStats) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        Stats stats;
        float torque, rpm, linear, angular, traction, drain;
    };
    // Torque comes out as 5000 times power, so 0.4 gives 2000 and 1.5 gives 7500 with no upper
    // limit, and traction equals handling. The steering strengths follow steps and become -0.2 in
    // the last case. The order matters: NaN matches no nitro range, so the last case expects the
    // 0.0 that the third case left on the booster.
    const Case cases[] = {
        {"nothing shown in the garage", {}, 0, 0, 0.2f, 0.19f, 0, 0.2f},
        {"middle values on bounds", {0.5f, 0.4f, 0.4f, 0.4f}, 2000, 4000, 0.6f, 0.15f, 0.5f, 0.17f},
        {"top of the table", {0.95f, 1, 1, 0.95f}, 5000, 10000, 1.0f, 0.0f, 0.95f, 0.0f},
        {"outside the table keeps the nitro rate",
         {1.2f, 1.5f, 1.5f, nan},
         7500,
         15000,
         -0.2f,
         -0.2f,
         1.2f,
         0.0f},
    };
    startLevel();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        publish(c.stats);
        // The tuning is applied within this call, so the checks need no frame in between.
        manager->activatetruck();
        EXPECT_TRUE(truck->activeSelf());
        EXPECT_EQ(camera->target.get(), truck);
        EXPECT_EQ(manager->mNos.get(), booster);
        EXPECT_FLOAT_EQ(controller->engineTorque, c.torque);
        EXPECT_FLOAT_EQ(controller->maxEngineRPM, c.rpm);
        EXPECT_FLOAT_EQ(controller->steerHelperLinearStrength, c.linear);
        EXPECT_FLOAT_EQ(controller->steerHelperAngularStrength, c.angular);
        EXPECT_FLOAT_EQ(controller->tractionHelperStrength, c.traction);
        EXPECT_FLOAT_EQ(booster->fillAmount, c.drain);
    }
}

TEST_F(Level, ActivationLogsTheTruckAndPutsItsBodyOnATenthOfASecondLater) {
    startLevel();
    // Chosen after the start, so both the log line and the later body change must read the current
    // value.
    TruckSwitchManager::SELECTED_TRUCK = 3;
    host::LogCapture log;
    manager->activatetruck();
    EXPECT_TRUE(log.contains("3"));
    EXPECT_TRUE(manager->isInvoking("setCar"));
    // Four frames make 0.08 s of the 0.1 s delay. A full second at time scale 0 adds nothing, and
    // the last 0.04 s brings the total to 0.12 s.
    engine.runSeconds(0.08f, kStep);
    EXPECT_TRUE(manager->isInvoking("setCar"));
    engine.setTimeScale(0);
    engine.runSeconds(1, kStep);
    EXPECT_TRUE(manager->isInvoking("setCar")); // game time, so not while paused
    engine.setTimeScale(1);
    // The body switcher has no bodies here: the change reaching it is reported by it.
    engine.runSeconds(0.04f, kStep);
    EXPECT_FALSE(manager->isInvoking("setCar"));
    EXPECT_TRUE(log.contains("bodies on 'truck': body 3"));
}

TEST_F(Level, PlacementActivatesAndTunesTheTruckItPlaces) {
    auto& holder = engine.createObject("holder");
    // PlayerPositionManager looks for its truck among the holder's children, so the truck has to
    // move there before the placement wakes.
    truck->setParent(&holder);
    auto& marker = engine.createObject("marker");
    marker.transform().setPosition({5, 0.3f, 40});
    auto& placing = engine.createObject("placement");
    placing.setActive(false);
    auto* placement = placing.addComponent<PlayerPositionManager>();
    placement->playerPositions = {&marker};
    placement->playerHolder = &holder;
    placement->blockOut = &engine.createObject("cover");
    PlayerPositionManager::currentLevel = 0;
    publish({0, 0, 0.6f, 0});
    placing.setActive(true);
    startLevel();
    // With the frame inside startLevel this makes 0.17 s, still under the 0.2 s wait; the next run
    // takes it to 0.27 s.
    engine.runSeconds(0.15f, kStep);
    EXPECT_FALSE(truck->activeSelf());
    engine.runSeconds(0.1f, kStep);
    EXPECT_TRUE(truck->activeSelf());
    // 5000 * 0.6 = 3000, so the placement did more than show the truck: the manager's tuning ran
    // as well.
    EXPECT_FLOAT_EQ(controller->engineTorque, 3000.0f);
    // The tolerance is wide because physics moves the truck for a few frames after it is
    // activated.
    EXPECT_LT(glm::distance(truck->transform().position(), glm::vec3(5, 0.3f, 40)), 0.5f);
}

TEST_F(Level, SwitchManagerOnlyKnowsTheFiveLevelSlots) {
    startLevel();
    // The start has already set the truck, so it is cleared to make a call that does nothing
    // visible. Slots 0 to 4 are valid; 5 and -1 lie just outside.
    manager->currentTruck = nullptr;
    manager->switchManager(5);
    manager->switchManager(-1);
    EXPECT_FALSE(manager->currentTruck);
    manager->switchManager(4);
    EXPECT_EQ(manager->currentTruck.get(), truck);
}

/// Seconds of full throttle the truck needs from rest to 30 km/h, tuned with `power`.
float secondsTo30(Level& level, float power) {
    level.startLevel();
    publish({0.5f, 1.0f, power, 0.5f});
    level.manager->activatetruck();
    level.engine.runSeconds(0.5f, kStep); // settle on the springs
    host::VehicleSettings::of(level.engine).input.throttle = 1;
    // At most 1000 frames of 0.02 s, which is 20 s of driving. The half second of settling is not
    // counted.
    for (int step = 1; step <= 1000; ++step) {
        level.engine.frame(kStep);
        if (level.controller->forwardSpeed() >= 30) return static_cast<float>(step) * kStep;
    }
    // Far above the 20 s that can be measured, so the caller can tell that the speed was never
    // reached.
    return 1000;
}

/// The same level run by hand, so one test can drive two trucks side by side.
class Drive : public Level {
public:
    // The body is pure virtual in the test base class, so an empty one is needed to create the
    // level as a plain object.
    void TestBody() override {}
};

TEST(TruckDrive, MorePowerBoughtInTheGarageAcceleratesHarder) {
    Drive weak, strong;
    // The framework does not call SetUp on objects made by hand. Both levels are set up before
    // either is driven, since SetUp clears the shared stats.
    weak.SetUp();
    strong.SetUp();
    const float weakTime = secondsTo30(weak, 0.4f);
    const float strongTime = secondsTo30(strong, 0.8f);
    // Without this check a weak truck that never got to 30 km/h would return 1000 and pass the
    // comparison below.
    EXPECT_LT(weakTime, 1000.0f) << "the truck never reached 30 km/h at power 0.4";
    EXPECT_LT(strongTime * 1.5f, weakTime)
        << "power 0.8 took " << strongTime << " s, power 0.4 " << weakTime << " s";
}

} // namespace
