/*
 * Sends gliding or falling bodies into the volumes and blocks that end a mission and checks what
 * follows and when. Each fixture builds its trigger object inactive, wires the component's fields
 * and only then activates it, so the component wakes with its references set. The tests step until
 * the first visible effect and measure the delays from there, within one step, up to completed()
 * or failed(). Counter-cases send something with another tag, or without the bodies component, and
 * wait longer than the delay to show that nothing happens.
 */
#include "game/garage/bodies.h"
#include "game/missions/DestinationManager.h"
#include "game/missions/finish.h"
#include "game/missions/iamDown.h"
#include "game/missions/levelFaild.h"
#include "game/missions/levelup.h"
#include "game/missions/lookat.h"
#include "game/missions/off_parachut.h"
#include "game/truck/nos.h"
#include "host/core/Log.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/Rigidbody.h"
#include "host/vehicle/VehicleCamera.h"
#include "host/vehicle/VehicleController.h"
#include "host/vehicle/VehicleWheel.h"
#include "tests/game/missions/MissionsFixtureA.h"

namespace missionstest {
namespace {

/// A destination 10 m ahead of a truck gliding towards it at 5 m/s: a trigger volume, or a solid
/// block.
class Destination : public MissionsFixtureA {
protected:
    // Solid or trigger decides which path the component takes: a trigger gives the show and a
    // delayed completion, a solid block completes at once.
    DestinationManager& destination(bool solid) {
        auto& place = solid ? solidBox("destination", "Untagged", {0, 1, 10}, {4, 2, 2})
                            : triggerBox("destination", {0, 1, 10}, {4, 2, 2});
        place.setActive(false);
        fireWorks = &engine.createObject("fireWorks");
        carCamra = &engine.createObject("carCamra");
        destinationCamra = &engine.createObject("DestinationCamra");
        auto* d = place.addComponent<DestinationManager>();
        d->fireWorks = fireWorks;
        d->carCamra = carCamra;
        d->DestinationCamra = destinationCamra;
        d->Tag = "Player";
        place.setActive(true);
        return *d;
    }
    // The truck's nose starts at z = 2 and the place begins at z = 9, so at 5 m/s it arrives after
    // about 1.4 s.
    host::SceneObject& truck(const std::string& tag = "Player") {
        return glider("truck", tag, {0, 1, 0}, {0, 0, 5}, {2, 1.5f, 4});
    }
    bool showing() const { return fireWorks->activeSelf(); }

    host::SceneObject* fireWorks = nullptr;
    host::SceneObject* carCamra = nullptr;
    host::SceneObject* destinationCamra = nullptr;
};

TEST_F(Destination, TheShowIsHiddenUntilTheTruckArrives) {
    destination(false);
    // Both objects were created active, so it is the component that hides them when it wakes.
    EXPECT_FALSE(fireWorks->activeSelf());
    EXPECT_FALSE(destinationCamra->activeSelf());
    EXPECT_TRUE(carCamra->activeSelf());
}

TEST_F(Destination, EnteringTheVolumeShowsFreezesAfterOneSecondAndCompletesAfterSeven) {
    destination(false);
    auto& t = truck();
    auto* body = t.getComponent<host::Rigidbody>();
    host::LogCapture log;

    ASSERT_GT(stepUntil([&] { return showing(); }), 0);
    EXPECT_TRUE(log.contains("inside the triggerEntertruck"));
    EXPECT_TRUE(destinationCamra->activeSelf());
    EXPECT_FALSE(carCamra->activeSelf());

    const float toFreeze = secondsUntil([&] { return body->isKinematic; });
    EXPECT_NEAR(toFreeze, 1.0f, kOneStep);
    // Kept to show that the truck does not creep on during the remaining six seconds.
    const glm::vec3 frozenAt = t.transform().position();

    // The second wait starts where the first one ended, so the two are added to give the time
    // since entry: about 1 + 6 = 7 s.
    EXPECT_NEAR(toFreeze + secondsUntil([&] { return completed(); }), 7.0f, kOneStep);
    EXPECT_EQ(t.transform().position(), frozenAt);
    EXPECT_TRUE(destinationCamra->activeSelf()) << "the destination camera stays the view";
}

TEST_F(Destination, HittingTheSolidBlockCompletesAtOnceWithoutTheShow) {
    destination(true);
    truck();
    host::LogCapture log;

    ASSERT_GT(stepUntil([&] { return completed(); }), 0);
    EXPECT_TRUE(log.contains("inside the CollsionEntertruck"));
    // On the solid path the cameras and fireworks must stay as they were on waking.
    EXPECT_FALSE(showing());
    EXPECT_FALSE(destinationCamra->activeSelf());
    EXPECT_TRUE(carCamra->activeSelf());
}

TEST_F(Destination, AnotherTagChangesNothingEitherWay) {
    for (bool solid : {false, true}) {
        SCOPED_TRACE(solid ? "solid" : "volume");
        auto& d = destination(solid);
        auto& t = truck("Trailer");
        // Longer than the 1.4 s approach and the 7 s delay together, so a late completion would
        // still be seen.
        seconds(9);
        EXPECT_FALSE(showing());
        EXPECT_FALSE(completed());
        EXPECT_FALSE(t.getComponent<host::Rigidbody>()->isKinematic);
        // Both passes use the same names and the same spot, so the first pair has to be gone
        // before the second is built; the extra step lets the destruction take effect.
        engine.destroy(&t);
        engine.destroy(&d.object());
        steps(1);
    }
}

/// A finish line 6 m ahead; the truck's controller, wheels, nitro and cameras stand apart from
/// whatever crosses, so both a truck and a crate can be sent through.
class FinishLine : public MissionsFixtureA {
protected:
    void SetUp() override {
        auto& line = triggerBox("finish", {0, 1, 6}, {6, 3, 1});
        line.setActive(false);
        // Far from the line, held still, its wheels on an object of their own so that the
        // controller does not drive them.
        auto& rig = engine.createObject("rig");
        rig.transform().setPosition({50, 1, 0});
        rig.addComponent<host::Rigidbody>()->isKinematic = true;
        controller = rig.addComponent<host::VehicleController>();
        // Set to the opposite of what the finish line must leave behind, like the wheel torque,
        // the nitro flag and the burning flames below. Otherwise driveStopped() could be true
        // without anything having happened.
        controller->reverseAllowed = false;
        for (int i = 0; i < 2; ++i) {
            auto* wheel =
                engine.createObject("wheel" + std::to_string(i), &rig).addComponent<host::VehicleWheel>();
            wheel->motorTorque = 800;
            wheels.push_back(wheel);
        }
        booster = rig.addComponent<nos>();
        flames = &engine.createObject("flames", &rig);
        booster->nitros = flames;
        booster->noss = true;
        chase = engine.createObject("chase").addComponent<host::VehicleCamera>();
        view = engine.createObject("view").addComponent<lookat>();
        // Off at the start, so that finding it enabled later proves the camera switch.
        view->setEnabled(false);

        line_ = line.addComponent<finish>();
        line_->followCamera = chase;
        line_->truckController = controller;
        for (auto* w : wheels)
            line_->wheel_colliders.push_back(w);
        line_->lookatt = view;
        line_->_NOS = booster;
        line.setActive(true);
    }
    // Truck and crate carry the same tag and speed and differ only in the bodies component, so
    // that alone tells them apart at the line.
    host::SceneObject& crosser(bool isTruck) {
        auto& o = glider(isTruck ? "truck" : "crate", "Player", {0, 1, 0}, {0, 0, 6});
        if (isTruck) o.addComponent<bodies>();
        return o;
    }
    // True only when every part of the drive is shut down together: full brake, reverse allowed,
    // no torque on either wheel, nitro off and its flames hidden.
    bool driveStopped() const {
        return controller->brakeInput == 40000 && controller->reverseAllowed && wheels[0]->motorTorque == 0 &&
               wheels[1]->motorTorque == 0 && !booster->noss && !flames->activeSelf();
    }

    host::VehicleController* controller = nullptr;
    std::vector<host::VehicleWheel*> wheels;
    nos* booster = nullptr;
    host::SceneObject* flames = nullptr;
    host::VehicleCamera* chase = nullptr;
    lookat* view = nullptr;
    finish* line_ = nullptr;
};

TEST_F(FinishLine, TheTruckStopsSwitchesToTheLookAtCameraAndCompletesTwoSecondsLater) {
    crosser(true);
    host::LogCapture log;
    ASSERT_GT(stepUntil([&] { return logged(log, "on"); }), 0);
    EXPECT_TRUE(driveStopped());
    EXPECT_FALSE(chase->enabled());
    EXPECT_TRUE(view->enabled());

    // Counted from the step in which the crossing was logged, which is also when the cameras
    // switched.
    EXPECT_NEAR(secondsUntil([&] { return completed(); }), 2.0f, kOneStep);
}

TEST_F(FinishLine, ACrateStopsTheTruckButNeitherSwitchesCamerasNorCompletes) {
    crosser(false);
    host::LogCapture log;
    ASSERT_GT(stepUntil([&] { return logged(log, "on"); }), 0);
    EXPECT_TRUE(driveStopped());
    EXPECT_TRUE(chase->enabled());
    EXPECT_FALSE(view->enabled());
    // Twice the delay a truck would need, so a completion that was merely pending would have come
    // by now.
    seconds(4);
    EXPECT_FALSE(completed());
}

// The look-at camera doubles as the sign of entry: it starts disabled, and the tests wait for it
// to be enabled.
class FailureVolume : public MissionsFixtureA {
protected:
    void SetUp() override {
        auto& volume = triggerBox("cliff", {0, 1, 6}, {6, 3, 1});
        volume.setActive(false);
        chase = engine.createObject("chase").addComponent<host::VehicleCamera>();
        view = engine.createObject("view").addComponent<lookat>();
        view->setEnabled(false);
        auto* f = volume.addComponent<levelFaild>();
        f->cam = view;
        f->followCamera = chase;
        volume.setActive(true);
    }
    host::VehicleCamera* chase = nullptr;
    lookat* view = nullptr;
};

TEST_F(FailureVolume, TheTruckFailsThreeSecondsAfterEnteringEvenOnceItHasDrivenOut) {
    auto& t = glider("truck", "Player", {0, 1, 0}, {0, 0, 10});
    t.addComponent<bodies>();
    ASSERT_GT(stepUntil([&] { return view->enabled(); }), 0);
    EXPECT_FALSE(chase->enabled());

    // At 10 m/s one second carries the truck well past the volume, which ends at z = 6.5. The
    // countdown must go on without it.
    seconds(1);
    ASSERT_GT(t.transform().position().z, 9.0f) << "the truck has left the volume";
    // The second already spent is added back, so the total is measured from entry.
    EXPECT_NEAR(1.0f + secondsUntil([&] { return failed(); }), 3.0f, kOneStep);
}

TEST_F(FailureVolume, AnythingButTheTruckIsIgnored) {
    // It has the player's tag but no bodies component, so the tag is not enough to fail the level.
    glider("crate", "Player", {0, 1, 0}, {0, 0, 10});
    seconds(5);
    EXPECT_TRUE(chase->enabled());
    EXPECT_FALSE(view->enabled());
    EXPECT_FALSE(failed());
}

/// Cargo riding on a bed 2 m above a floor; it falls once the bed's support is taken away.
class FallingCargo : public MissionsFixtureA {
protected:
    host::SceneObject& cargo(const std::string& floorTag) {
        solidBox("floor", floorTag, {0, 0.5f, 0}, {10, 1, 10});
        // The bed is an empty parent without a collider, so the box starts to fall with the first
        // step, from an underside at 2.5 down to the floor's top at 1.
        bed = &engine.createObject("bed");
        auto& c = engine.createObject("box", bed);
        c.setTag("cargo");
        c.transform().setPosition({0, 3, 0});
        c.addComponent<host::BoxCollider>()->size = {1, 1, 1};
        c.addComponent<host::Rigidbody>()->mass = 50;
        c.addComponent<iamDown>();
        return c;
    }
    host::SceneObject* bed = nullptr;
};

TEST_F(FallingCargo, TouchingTheEnvironmentFailsTheLevelOnceAndHidesTheReset) {
    for (bool hasReset : {true, false}) {
        SCOPED_TRACE(hasReset ? "with a reset button" : "without one");
        // Nothing hands this button to the cargo, which has to find it by itself and must also
        // cope when there is none.
        host::SceneObject* reset = hasReset ? &engine.createObject("reset") : nullptr;
        auto& c = cargo("env");

        // The new tag marks the landing as handled. The same step must also free the box from its
        // bed and hide the button, while the failure follows three seconds later.
        ASSERT_GT(stepUntil([&] { return c.compareTag("change"); }), 0);
        EXPECT_EQ(c.parent(), nullptr);
        if (reset) {
            EXPECT_FALSE(reset->activeSelf());
        }
        EXPECT_NEAR(secondsUntil([&] { return failed(); }), 3.0f, kOneStep);

        // Picked up and dropped again: the retagged cargo no longer fails anything.
        engine.setTimeScale(1);
        // Puts the failed menu away so that failed() starts from false again and a second failure
        // could be noticed.
        failedMenu->setActive(false);
        c.transform().setPosition({0, 3, 0});
        // Enough for the drop and a further three-second countdown, had the retagged box started
        // one.
        seconds(5);
        EXPECT_FALSE(failed());

        // The box was freed from its bed, so destroying the bed alone would not remove it. All of
        // it must go before the next pass creates objects with the same names.
        engine.destroy(&c);
        engine.destroy(bed);
        engine.destroy(engine.find("floor"));
        if (reset) engine.destroy(reset);
        steps(1);
    }
}

TEST_F(FallingCargo, LandingOnAnythingElseKeepsItOnItsBed) {
    auto& c = cargo("Untagged");
    // The fall takes well under a second, so five seconds would also cover the three-second delay
    // of a failure.
    seconds(5);
    EXPECT_EQ(c.parent(), bed);
    EXPECT_TRUE(c.compareTag("cargo"));
    EXPECT_FALSE(failed());
}

TEST_F(MissionsFixtureA, TheProbeVolumeOnlyNotesThePlayerPassing) {
    triggerBox("probe", {0, 1, 4}, {4, 3, 1}).addComponent<levelup>();
    glider("truck", "Player", {0, 1, 0}, {0, 0, 8});
    glider("crate", "Untagged", {5, 1, 0}, {-5, 0, 16});
    host::LogCapture log;
    seconds(1.5f);
    // The truck covers 12 m in this time, through the volume and out at z = 4.5, and its whole
    // passage must leave a single line.
    EXPECT_EQ(log.count("Collided"), 1u);
    EXPECT_TRUE(log.contains("Collidedtruck"));
}

TEST_F(MissionsFixtureA, TheParachuteComesOffOnTouchdown) {
    auto& drop = engine.createObject("drop");
    drop.transform().setPosition({0, 4, 0});
    drop.addComponent<host::BoxCollider>();
    drop.addComponent<host::Rigidbody>();
    auto& canopy = engine.createObject("canopy", &drop);
    drop.addComponent<off_parachut>()->parachuit = &canopy;

    // Under normal gravity 0.3 s is a fall of less than half a metre from a height of 4, so the
    // canopy must still be on.
    seconds(0.3f);
    EXPECT_TRUE(canopy.activeSelf()) << "still falling";
    seconds(2);
    EXPECT_FALSE(canopy.activeSelf());
}

} // namespace
} // namespace missionstest
