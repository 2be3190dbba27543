/*
 * Drives a truck and trailer into a two-part parking bay and checks the colour, the warning, the
 * countdown, the freeze and the completion of the level. SetUp() makes the rig, then bay() the
 * manager and its two trigger parts, and driveTo() glides the rig to a place. While driving,
 * driveTo() notes the first green frame, and later checks measure their delays from it. Most tests
 * call settle() first so that the bay has already looked up its truck; those that skip it test the
 * early case.
 */
#include "game/missions/EuroTruckJoint.h"
#include "game/missions/ParkingManager.h"
#include "game/missions/ParkingTrigger.h"
#include "game/progress/GameManager.h"
#include "game/truck/TruckSwitchManager.h"
#include "host/anim/Material.h"
#include "host/anim/MeshRenderer.h"
#include "host/core/Log.h"
#include "host/physics/Rigidbody.h"
#include "host/ui/Text.h"
#include "host/vehicle/VehicleController.h"
#include "tests/game/missions/MissionsFixtureA.h"

#include <string>
#include <vector>

namespace missionstest {
namespace {

/// A bay along +Z: half 2 (z 10..16) takes the trailer, half 1 (z 18..22) the truck. The rig (a
/// 4 m truck with a 6 m trailer 1 m behind it) starts with the truck at z 0 and glides until the
/// truck reaches the place asked for. With the truck between z 16 and 24 the rig fills both halves
/// (it is parked from 16 on when driving in); at 27 only the trailer's front touches half 1.
class Parking : public MissionsFixtureA {
protected:
    void SetUp() override {
        // Left unhitched; tests that need a parked rig set `attached` themselves.
        coupling = engine.createObject("coupling").addComponent<EuroTruckJoint>();

        truck = &glider("truck", "Player", {0, 1, 0}, {0, 0, 0}, {2, 1.5f, 4}, 3000);
        controller = truck->addComponent<host::VehicleController>();
        trailer = &glider("trailer", "Trailer", {0, 1, -6}, {0, 0, 0}, {2, 1.5f, 6}, 1500);
        auto& trucks = engine.createObject("trucks");
        // Inactive while p1 is assigned, so the manager wakes with its truck already known.
        trucks.setActive(false);
        trucks.addComponent<TruckSwitchManager>()->p1 = truck;
        trucks.setActive(true);

        controls = &engine.createObject("controls");
        // Gives the manager a tagged object to find and switch off, since no field of it points to
        // the controls.
        controls->setTag(ParkingManager::controlsTag);
        warning = engine.createObject("warning").addComponent<host::Text>();
        warning->object().setActive(false);
    }

    /// The bay's manager with its panel, label, marking and the child it hides when finishing.
    ParkingManager& bay(bool showCountdown = true, bool withChildren = true) {
        auto& o = engine.createObject("bay");
        // Held inactive until its fields are set, so the manager does not start with empty
        // references.
        o.setActive(false);
        if (withChildren) {
            auto& first = engine.createObject("signs", &o);
            for (int i = 0; i < 3; ++i)
                engine.createObject("sign" + std::to_string(i), &first);
        }
        panel = &engine.createObject("panel");
        label = engine.createObject("label").addComponent<host::Text>();
        label->object().setActive(false);
        marking = engine.createObject("marking").addComponent<host::MeshRenderer>();
        marking->setSharedMaterial(host::MaterialRef::create("bay"));

        manager = o.addComponent<ParkingManager>();
        manager->TimerCountMen = panel;
        manager->CountDownText = label;
        manager->ParkRenderer = marking;
        manager->canLoadinnn = showCountdown;
        o.setActive(true);
        part(1, {0, 1, 20}, {4, 3, 4});
        part(2, {0, 1, 13}, {4, 3, 6});
        return *manager;
    }
    // Reads the `manager` member, so the manager must be assigned before a part is made.
    ParkingTrigger& part(int number, glm::vec3 at, glm::vec3 size) {
        auto& volume = triggerBox("part" + std::to_string(number), at, size);
        auto* p = volume.addComponent<ParkingTrigger>();
        p->tNum = number;
        p->warning = warning;
        p->tManager = manager;
        return *p;
    }

    // Truck and trailer are separate bodies with no joint between them here; giving both the same
    // velocity keeps the 1 m gap.
    void setRigVelocity(glm::vec3 v) {
        truck->getComponent<host::Rigidbody>()->setVelocity(v);
        trailer->getComponent<host::Rigidbody>()->setVelocity(v);
    }
    /// Puts the truck's centre at `z`, the trailer behind it.
    void placeRig(float z) {
        truck->transform().setPosition({0, 1, z});
        trailer->transform().setPosition({0, 1, z - 6});
    }
    /// Glides the rig at 5 m/s until the truck's centre is at `z`, then stops it. Notes the game
    /// time of the first frame the bay shows green.
    void driveTo(float z) {
        const float from = truck->transform().position().z;
        // The sign lets one comparison serve both directions. Going from 40 down to 27, way is -1,
        // and at z 26.9 the product is 0.1, so the drive ends. At 5 m/s a step is 0.1 m, which is
        // also the most it overshoots.
        const float way = z > from ? 1.0f : -1.0f;
        setRigVelocity({0, 0, 5 * way});
        ASSERT_GT(stepUntil([&] {
                      noteParked();
                      return (truck->transform().position().z - z) * way >= 0;
                  }),
                  0);
        setRigVelocity({0, 0, 0});
    }
    void noteParked() {
        // Only the first green frame counts, which the -1 start value marks as not yet seen. The
        // check on `marking` covers the test whose bay has none.
        if (parkedAt < 0 && marking && green()) parkedAt = engine.time().time;
    }
    /// Game seconds since the first green frame.
    float sinceParked() const { return static_cast<float>(engine.time().time - parkedAt); }
    /// Past the truck lookup, 2.03 s after the bay started.
    void settle() { seconds(2.1f); }

    bool green() const { return marking->material()->color == host::Color::green(); }
    bool red() const { return marking->material()->color == host::Color::red(); }
    bool kinematic() const { return truck->getComponent<host::Rigidbody>()->isKinematic; }

    EuroTruckJoint* coupling = nullptr;
    host::SceneObject* truck = nullptr;
    host::SceneObject* trailer = nullptr;
    host::VehicleController* controller = nullptr;
    host::SceneObject* controls = nullptr;
    host::Text* warning = nullptr;
    ParkingManager* manager = nullptr;
    host::SceneObject* panel = nullptr;
    host::Text* label = nullptr;
    host::MeshRenderer* marking = nullptr;
    double parkedAt = -1;
};

TEST_F(Parking, WithTheTrailerUnhitchedTheBayStaysRedAndTheWarningShows) {
    bay();
    settle();
    driveTo(20);
    // Longer than the 4 s a full parking run takes, so a completion that was merely late would be
    // caught.
    seconds(5);
    EXPECT_FALSE(manager->t1);
    EXPECT_FALSE(manager->t2);
    EXPECT_TRUE(warning->object().activeSelf());
    EXPECT_TRUE(red());
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(kinematic());
    EXPECT_FALSE(completed());
}

TEST_F(Parking, ALevelWithoutATrailerCouplingCountsTheTrailerAsUnhitched) {
    engine.destroy(&coupling->object());
    // Lets the removal take effect before the bay is built.
    steps(1);
    bay();
    host::LogCapture log;
    settle();
    driveTo(20);
    seconds(2);
    EXPECT_TRUE(warning->object().activeSelf());
    EXPECT_TRUE(red());
    // One error per bay part, however many steps the rig stays.
    EXPECT_EQ(log.count("has no EuroTruckJoint"), 2u);
}

TEST_F(Parking, InOnePartOnlyTheBayStaysRed) {
    coupling->attached = true;
    // Starts beyond the bay and drives back. Coming from z 0, the rig would pass z 16 to 24 on its
    // way to 27 and park there.
    placeRig(40);
    bay();
    settle();
    driveTo(27);
    seconds(5);
    EXPECT_TRUE(manager->t1);
    EXPECT_FALSE(manager->t2);
    EXPECT_TRUE(red());
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(label->object().activeSelf());
    EXPECT_FALSE(warning->object().activeSelf());
    EXPECT_FALSE(completed());
}

TEST_F(Parking, FullyInTheBayTurnsGreenCountsThreeTwoOneAndCompletes) {
    coupling->attached = true;
    bay();
    settle();
    EXPECT_EQ(label->text, "3");
    EXPECT_TRUE(red());
    driveTo(20);

    ASSERT_GE(parkedAt, 0);
    EXPECT_TRUE(green());
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(label->object().activeSelf());
    EXPECT_FALSE(controls->activeSelf());
    // Parking itself applies the handbrake and raises the mass from 3000 to 50000, before any
    // countdown has ended.
    EXPECT_EQ(controller->handbrakeInput, 1);
    EXPECT_EQ(truck->getComponent<host::Rigidbody>()->mass, 50000);

    // The drive in went on after the first parked frame, so the count may be past 3 by now.
    std::vector<std::string> shown{label->text};
    // Notes each new label text before asking for completion, so the "0" that appears as the level
    // completes is still recorded. From z 16 to 20 the drive takes 0.8 s, so the list still starts
    // with "3".
    ASSERT_GT(secondsUntil([&] {
                  if (label->text != shown.back()) shown.push_back(label->text);
                  return completed();
              }),
              0);
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "0"}));
    EXPECT_NEAR(sinceParked(), 3.0f, kOneStep);
    EXPECT_TRUE(manager->FinisheD);
    EXPECT_TRUE(kinematic()) << "frozen 1 s after parking";
}

// The first parked frame starts a sequence that leaving does not cancel. The rig goes from z 16 to
// 17 in 0.2 s, then at 25 m/s it clears half 2 after roughly 0.3 s more, so red comes before the 1
// s freeze.
TEST_F(Parking, LeavingInTheFirstSecondTurnsRedButTheFirstParkedFrameStillFreezesAndCompletes) {
    coupling->attached = true;
    bay();
    settle();
    driveTo(17);
    ASSERT_GE(parkedAt, 0);

    setRigVelocity({0, 0, 25});
    ASSERT_GT(secondsUntil([&] { return red(); }), 0);
    ASSERT_LT(sinceParked(), 1.0f);
    EXPECT_FALSE(panel->activeSelf());
    // Leaving pushes endTime to 4 s from now, about 4.5 s after the first green frame. Completion
    // still comes at 4 s, so it is counted from that frame and not from endTime.
    EXPECT_NEAR(manager->endTime - static_cast<float>(engine.time().time), 4.0f, kOneStep);

    ASSERT_GT(secondsUntil([&] { return kinematic(); }), 0);
    EXPECT_NEAR(sinceParked(), 1.0f, kOneStep);
    EXPECT_FALSE(completed());
    ASSERT_GT(secondsUntil([&] { return completed(); }), 0);
    EXPECT_NEAR(sinceParked(), 4.0f, kOneStep);
    EXPECT_TRUE(red()) << "completed from outside the bay";
}

TEST_F(Parking, WithoutTheCountdownPanelTheLevelStillCompletes) {
    coupling->attached = true;
    bay(false);
    settle();
    driveTo(20);
    ASSERT_GT(secondsUntil([&] { return completed(); }), 0);
    EXPECT_NEAR(sinceParked(), 3.0f, kOneStep);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(label->object().activeSelf());
}

TEST_F(Parking, APartNumberedOtherwiseMarksNothingButWarns) {
    bay();
    // With the manager switched off only the parts act, so the warning comes from them alone.
    manager->object().setActive(false);
    for (auto* p : engine.findComponents<ParkingTrigger>())
        p->tNum = 3;
    settle();
    driveTo(20);
    seconds(0.5f);
    EXPECT_TRUE(warning->object().activeSelf());

    // Hitched now, the rig would mark both halves if the parts were numbered 1 and 2; with 3
    // neither flag may change.
    coupling->attached = true;
    seconds(0.5f);
    EXPECT_FALSE(manager->t1);
    EXPECT_FALSE(manager->t2);
}

TEST_F(Parking, ABayFilledBeforeTheTruckLookupFindsTheTruckAtOnce) {
    coupling->attached = true;
    // The truck spans z 12 to 16, inside half 2 but short of half 1 at 18. Two more metres fill
    // the bay, 0.4 s after the start and well before the lookup at 2.03 s.
    placeRig(14);
    bay();
    driveTo(17);
    ASSERT_GE(parkedAt, 0);
    ASSERT_LT(parkedAt, 2.03) << "the bay was full before findTruck ran";
    EXPECT_EQ(manager->Controller.get(), controller);
    ASSERT_GT(secondsUntil([&] { return completed(); }), 0);
    EXPECT_NEAR(sinceParked(), 3.0f, kOneStep);
}

TEST_F(Parking, AFullBayWithNoTruckToHoldStaysRedWithOneError) {
    coupling->attached = true;
    engine.destroy(engine.find("trucks"));
    // Destroying the object alone would leave the static pointer as a second way to the manager.
    TruckSwitchManager::instance = nullptr;
    bay();
    host::LogCapture log;
    driveTo(20);
    seconds(4);
    // Both halves do count as filled, so it is the lack of a truck that keeps the bay red.
    EXPECT_TRUE(manager->t1 && manager->t2);
    EXPECT_TRUE(red());
    EXPECT_FALSE(completed());
    EXPECT_EQ(log.count("no active truck"), 1u);
}

TEST_F(Parking, ABayWithoutPanelLabelAndMarkingNamesEachOnceAndStillCompletes) {
    coupling->attached = true;
    // Started before the manager is added, so errors from its first frames are counted too.
    host::LogCapture log;
    manager = engine.createObject("bareBay").addComponent<ParkingManager>();
    // The same places and sizes as in bay(), so the drive to z 20 fills this bay as well.
    part(1, {0, 1, 20}, {4, 3, 4});
    part(2, {0, 1, 13}, {4, 3, 6});
    settle();
    driveTo(20);
    ASSERT_GT(secondsUntil([&] { return completed(); }), 0);
    for (const char* field : {"'TimerCountMen'", "'CountDownText'", "'ParkRenderer'"})
        EXPECT_EQ(log.count(field), 1u) << field;
}

class ParkingFinish : public Parking, public ::testing::WithParamInterface<bool> {};

// The countdown normally completes the level (and stops time) before the finish sequence runs;
// without a level controller to stop time, the sequence shows what it does.
TEST_P(ParkingFinish, WithoutALevelControllerTheFinishSequenceTakesTheTruckAwayFromThePlayer) {
    const bool withChildren = GetParam();
    coupling->attached = true;
    // The menus are children of this object and go with it, so this test reads the manager's own
    // flags and does not call completed().
    engine.destroy(&gameManager->object());
    steps(1);
    bay(true, withChildren);
    settle();
    host::LogCapture log;
    driveTo(20);
    ASSERT_GE(parkedAt, 0);

    ASSERT_GT(secondsUntil([&] { return manager->FinisheD; }), 0);
    EXPECT_NEAR(sinceParked(), 3.0f, kOneStep);
    // Checked between the two stages: the countdown has ended at 3 s, but the score is set only
    // with the last stage at 4 s.
    EXPECT_FALSE(manager->Score);
    ASSERT_GT(secondsUntil([&] { return manager->VehcleParked; }), 0);
    EXPECT_NEAR(sinceParked(), 4.0f, kOneStep);
    EXPECT_TRUE(manager->Score);
    EXPECT_EQ(controller->brakeInput, 1);
    EXPECT_EQ(controller->handbrakeInput, 1);
    EXPECT_FALSE(controller->engineRunning);
    EXPECT_FALSE(controller->canControl);
    EXPECT_FALSE(controls->activeSelf());
    if (withChildren) {
        host::SceneObject* signs = manager->object().child(0);
        EXPECT_TRUE(signs->child(0)->activeSelf());
        EXPECT_TRUE(signs->child(1)->activeSelf());
        // Only the third child of the bay's first child is hidden; its neighbours stay on, which
        // rules out hiding the whole group.
        EXPECT_FALSE(signs->child(2)->activeSelf());
    } else {
        // Without that child the sequence still runs to its end and reports the gap once.
        EXPECT_EQ(log.count("third child"), 1u);
    }
}

// Runs the sequence twice, with the signs and without them.
INSTANTIATE_TEST_SUITE_P(Signs, ParkingFinish, ::testing::Bool());

} // namespace
} // namespace missionstest
