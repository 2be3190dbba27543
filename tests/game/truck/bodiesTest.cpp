/*
 * Exercises switching a truck between its bodies, both by explicit index and by random pick. A
 * fixture builds the truck in code and wires the changer to the wheels, the vehicle controller and
 * the booster; the tests then call `changeCar` and read the result back from those objects. A
 * change has to move drawn parts, wheel positions, wheel models and the nitro flame together, so
 * the checks look at all of them. The random pick also depends on static state, which outlives a
 * single test.
 */
#include "game/garage/bodies.h"

#include "game/truck/TruckSwitchManager.h"
#include "game/truck/nos.h"
#include "host/anim/MeshRenderer.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "host/device/Device.h"
#include "host/vehicle/VehicleController.h"
#include "host/vehicle/VehicleWheel.h"

#include <gtest/gtest.h>

#include <set>

namespace {

/// A truck with eight bodies of two parts each, four wheels, and a nitro flame per body.
class Bodies : public ::testing::Test {
protected:
    // The truck stays inactive while its components are added and their fields filled, and is
    // switched on last, so activation finds the wiring complete.
    void SetUp() override {
        // This static is shared by the tests in a process, so it is reset to give each one the
        // same start.
        TruckSwitchManager::SELECTED_TRUCK = 0;
        truck = &engine.createObject("truck");
        truck->setActive(false);
        controller = truck->addComponent<host::VehicleController>();
        booster = truck->addComponent<nos>();
        changer = truck->addComponent<bodies>();
        for (int w = 0; w < 4; ++w) {
            auto& wheel = engine.createObject("wheel" + std::to_string(w), truck);
            wheel.addComponent<host::VehicleWheel>();
            changer->wheelColldiers.push_back(&wheel);
        }
        changer->myCarBodies.resize(bodies::bodyCount);
        for (int b = 0; b < bodies::bodyCount; ++b) {
            auto& root = engine.createObject("body" + std::to_string(b), truck);
            auto& entry = changer->myCarBodies[static_cast<std::size_t>(b)];
            for (int p = 0; p < 2; ++p)
                entry.carParts.push_back(engine.createObject("part" + std::to_string(p), &root)
                                             .addComponent<host::MeshRenderer>());
            for (int w = 0; w < 4; ++w) {
                auto& point = engine.createObject("point" + std::to_string(w), &root);
                // The wheel number goes into x and the body number into z, so no two points
                // coincide: wheel 2 of body 3 sits at (2, 0.5, 3). A wheel left on another body's
                // point therefore shows up in a position check.
                point.transform().setPosition({static_cast<float>(w), 0.5f, static_cast<float>(b)});
                entry.wheelPoints.push_back(&point);
                entry.wheelModels.push_back(&engine.createObject("model" + std::to_string(w), &root));
            }
            auto& flame = engine.createObject("flame", &root);
            flame.setActive(false);
            entry.nitro = &flame;
        }
        effect = &engine.createObject("effect");
        changer->changeEffect = effect;
        changer->controllerV3 = controller;
        booster->nitros = changer->myCarBodies[0].nitro;
        truck->setActive(true);
    }
    host::SceneObject* flame(int b) const {
        return changer->myCarBodies[static_cast<std::size_t>(b)].nitro.get();
    }
    // True only when every part of the body is enabled. A false result means at least one part is
    // off, not that all are.
    bool drawn(int b) const {
        bool all = true;
        for (const auto& part : changer->myCarBodies[static_cast<std::size_t>(b)].carParts)
            all &= part->enabled();
        return all;
    }

    host::Engine engine{{}};
    host::SceneObject* truck = nullptr;
    host::SceneObject* effect = nullptr;
    host::VehicleController* controller = nullptr;
    nos* booster = nullptr;
    bodies* changer = nullptr;
};

TEST_F(Bodies, ShowingABodyDrawsOnlyItsPartsAndPutsTheWheelsOnItsPoints) {
    changer->changeCar(3);
    for (int b = 0; b < bodies::bodyCount; ++b) {
        SCOPED_TRACE(b);
        for (const auto& part : changer->myCarBodies[static_cast<std::size_t>(b)].carParts)
            EXPECT_EQ(part->enabled(), b == 3);
    }
    const auto& shown = changer->myCarBodies[3];
    for (std::size_t w = 0; w < 4; ++w) {
        SCOPED_TRACE(w);
        EXPECT_EQ(changer->wheelColldiers[w]->transform().position(),
                  shown.wheelPoints[w]->transform().position());
        EXPECT_EQ(changer->wheelColldiers[w]->getComponent<host::VehicleWheel>()->wheelModel,
                  shown.wheelModels[w]);
    }
    // Wheel models are listed front left, front right, rear left, rear right, and the controller's
    // four fields rely on that order.
    EXPECT_EQ(controller->frontLeftWheelModel, shown.wheelModels[0]);
    EXPECT_EQ(controller->frontRightWheelModel, shown.wheelModels[1]);
    EXPECT_EQ(controller->rearLeftWheelModel, shown.wheelModels[2]);
    EXPECT_EQ(controller->rearRightWheelModel, shown.wheelModels[3]);
    EXPECT_EQ(booster->nitros, shown.nitro);
    EXPECT_EQ(changer->index, 0); // an explicit change is not a random pick
}

TEST_F(Bodies, FlameStaysLitAcrossAChangeOnlyWhenItWasLit) {
    struct Case {
        const char* name;
        bool litBefore;
        int from, to;
    };
    const Case cases[] = {
        {"lit, to another body", true, 0, 5},
        {"dark, to another body", false, 0, 5},
        {"lit, same body again", true, 2, 2},
        {"dark, same body again", false, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        changer->changeCar(c.from);
        // The flame is set after the first change because that change carries over whatever the
        // previous case left lit.
        flame(c.from)->setActive(c.litBefore);
        changer->changeCar(c.to);
        EXPECT_EQ(flame(c.to)->activeSelf(), c.litBefore);
        // When the body stays the same, both indices name one flame, so requiring the old one to
        // be dark would contradict the check above.
        if (c.from != c.to) {
            EXPECT_FALSE(flame(c.from)->activeSelf());
        }
        EXPECT_EQ(booster->nitros.get(), flame(c.to));
    }
}

TEST_F(Bodies, IndexOutsideTheEightBodiesLeavesTheTruckAlone) {
    changer->changeCar(4);
    // The values sit just below the first index, just past the last one (7), and far outside.
    for (int bad : {-1, 8, 100}) {
        SCOPED_TRACE(bad);
        changer->changeCar(bad);
        EXPECT_TRUE(drawn(4));
        EXPECT_EQ(booster->nitros.get(), flame(4));
    }
}

TEST_F(Bodies, ShortBodyDataIsReportedAndTheTruckKeepsItsBody) {
    changer->changeCar(1);
    // Body 6 now has three wheel models for four wheels. The change must be refused before any
    // part is switched, so body 1 stays drawn and body 6 does not.
    changer->myCarBodies[6].wheelModels.resize(3);
    host::LogCapture log;
    changer->changeCar(6);
    EXPECT_EQ(log.countAtLeast(host::LogLevel::Error), 1u);
    EXPECT_TRUE(drawn(1));
    EXPECT_FALSE(drawn(6));
}

TEST_F(Bodies, RandomChangeNeverDrawsSevenNorTheGaragesTruck) {
    // A fixed seed makes the 300 draws per round repeatable.
    host::Device::of(engine).seedRandom(1234);
    for (int garage : {2, 7, 0}) {
        SCOPED_TRACE(garage);
        TruckSwitchManager::SELECTED_TRUCK = garage;
        std::set<int> seen;
        for (int i = 0; i < 300; ++i) {
            changer->changeCar();
            seen.insert(changer->index);
            ASSERT_EQ(bodies::temp, changer->index);
            ASSERT_TRUE(drawn(changer->index));
        }
        std::set<int> expected{0, 1, 2, 3, 4, 5, 6};
        // Body 7 is not in the set to begin with, so garage 7 removes nothing and all seven
        // indices must turn up; garage 2 leaves six.
        expected.erase(garage);
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(Bodies, RandomChangeReplaysTheChangeEffect) {
    // Counts activations of the effect object. An object that merely stays active gets no further
    // call, so a rising count shows it was switched off and on again.
    struct Watch : host::Component {
        int enables = 0;
        void onEnable() override { ++enables; }
    };
    auto* watch = effect->addComponent<Watch>();
    // The baseline is read after the component is added, so an enable caused by adding it is not
    // counted.
    const int before = watch->enables;
    changer->changeCar();
    EXPECT_EQ(watch->enables, before + 1);
    EXPECT_TRUE(effect->activeSelf());
}

} // namespace
