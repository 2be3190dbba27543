/*
 * Plays through a bus stop's cycle with simulated physics steps. A bus that is slow enough and
 * lined up inside a `parkManager` volume loses control, the view changes to its action camera and
 * the door button appears. Opening the doors through `gateManager` sends passengers along the way
 * points, whose trigger volumes advance, count or remove them; closing the doors hands the bus
 * back and moves to the next stop, or completes the level. Tests call `makeBus()` before
 * `seated()`, which needs the seats, and usually let 1.5 s pass before a press, because the action
 * camera is taken 1 s after start.
 */
#include "game/missions/busFinderIncomplete.h"
#include "game/missions/destroyMan.h"
#include "game/missions/dropIndexChanger.h"
#include "game/missions/droped.h"
#include "game/missions/gateManager.h"
#include "game/missions/indexChanger.h"
#include "game/missions/manController.h"
#include "game/missions/myParent.h"
#include "game/missions/myWayPoints.h"
#include "game/missions/parkManager.h"
#include "game/missions/pleaseSit.h"
#include "game/truck/TruckSwitchManager.h"
#include "host/anim/Animator.h"
#include "host/core/Log.h"
#include "host/physics/Rigidbody.h"
#include "host/ui/Image.h"
#include "host/vehicle/VehicleController.h"
#include "tests/game/missions/MissionsFixtureB.h"

#include <glm/gtc/epsilon.hpp>
#include <string>
#include <vector>

namespace {

using missionstest::MissionsFixtureB;

constexpr float kKmh = 3.6f; ///< km/h per m/s

/// A bus level: the bus (the active truck, 2 x 1 x 4 m, facing +Z) with its seat group as the
/// first child of its first child and its action camera as its sixth child, the door controller
/// with its button, and stops. The boarding path runs from (4, 1, 0) to the door at (1.5, 1, 0);
/// the alighting path from the door at (1.5, 1, 2) out to (4, 1, 2) and (8, 1, 2).
class Bus : public MissionsFixtureB {
protected:
    // Builds what does not depend on the bus. The button starts hidden, so a visible one means
    // that a stop has shown it.
    Bus() {
        drivingCamera = &engine.createObject("drivingCamera");
        button = &engine.createObject("doorButton");
        button->setActive(false);
        auto& doorsObject = engine.createObject("doors");
        doors = doorsObject.addComponent<gateManager>();
        doors->drivingCamera = drivingCamera;
        doors->gateButton = button;
        // Picture 0 is shown while the doors are open and picture 1 while they are closed.
        doors->sprte = {"doorsOpen", "doorsClosed"};
        doors->gateImage = button->addComponent<host::Image>();
        // The loop runs over the addresses of the two animator fields so that it can fill them in.
        // Both doors get both parameters, since `doorsOpenParameter()` reads all four.
        for (auto* animator : {&doors->backGateAnim, &doors->frontGateAnim}) {
            auto* a = engine.createObject("door", &doorsObject).addComponent<host::Animator>();
            a->addBool("open");
            a->addBool("close");
            *animator = a;
        }
        press = engine.createObject("pressHandler").addComponent<busFinderIncomplete>();
        press->mGateManager = doors;
        // Closing the doors with a next stop to go to removes this object, while the last stop
        // leaves it in place; the tests look it up by this name to tell the two apart.
        engine.createObject("MMButtonItem(Clone)");
    }

    /// The bus at `position`, gliding at `velocity` m/s; kinematic when `parked` (it then stands
    /// still and reads speed 0).
    void makeBus(glm::vec3 position, glm::vec3 velocity = {}, bool parked = false, float yaw = 0) {
        auto& o = glider("bus", "Player", position, velocity, {2, 1, 4}, 8000);
        o.transform().setEulerAngles({0, yaw, 0});
        bus = &o;
        busBody = o.getComponent<host::Rigidbody>();
        // A parked bus reads speed 0, which is below the stops' 5 km/h, so it can stop without
        // being braked.
        busBody->isKinematic = parked;
        controller = o.addComponent<host::VehicleController>();
        auto& frame = engine.createObject("frame", &o);
        auto& seats = engine.createObject("seats", &frame);
        // The seats stand at z = -1.2, 0 and 1.2. Their order under `seats` matters, because a
        // passenger's `mySeatIndex` is the index of the child it ends up under.
        for (int i = 0; i < 3; ++i) {
            auto& seat = triggerBox("seat" + std::to_string(i),
                                    {-0.6f, 1, -1.2f + 1.2f * static_cast<float>(i)}, {0.5f, 2, 0.5f});
            seat.setParent(&seats);
            seat.addComponent<pleaseSit>();
        }
        // Four fillers take child places 1 to 4. With `frame` at 0, the action camera lands at
        // index 5, the sixth child that the stop takes; adding or removing a child before it would
        // give the stop another object.
        for (int i = 1; i < 5; ++i)
            engine.createObject("part" + std::to_string(i), &o);
        actionCamera = &engine.createObject("actionCamera", &o);
        actionCamera->setActive(false);

        paths = o.addComponent<myWayPoints>();
        paths->allWayPoints = {&wayPoint("W0", {4, 1, 0}), &wayPoint("W1", {1.5f, 1, 0})};
        paths->dropWayPoints = {&wayPoint("D0", {1.5f, 1, 2}), &wayPoint("D1", {4, 1, 2}),
                                &wayPoint("D2", {8, 1, 2})};
        // The way points must exist by now, since `volume()` finds them by name. An index here is
        // the point's position in its path. D1 and D2 get no volume, so that a test can choose
        // what counts or removes passengers there.
        volume<indexChanger>("W0", "pick")->index = 0;
        volume<indexChanger>("W1", "pick")->index = 1;
        volume<dropIndexChanger>("D0", "drop")->index = 0;

        auto* trucks = engine.createObject("TruckSwitchManager").addComponent<TruckSwitchManager>();
        trucks->p1 = &o;
    }
    host::SceneObject& wayPoint(const std::string& name, glm::vec3 at) {
        auto& point = triggerBox(name, at, {0.5f, 2, 0.5f});
        return point;
    }
    // The tag decides which passengers a volume acts on: "pick" while boarding, "drop" while
    // alighting, and "change" once an `indexChanger` has counted them.
    template <class V> V* volume(const std::string& point, const std::string& tag) {
        auto* v = engine.findPath(point)->addComponent<V>();
        v->myTag = tag;
        return v;
    }
    /// A stop at `position` facing +Z, with the angle bounds (-1, 10) degrees and 5 km/h.
    parkManager& stop(const std::string& name, glm::vec3 position = {0, 1, 0}, glm::vec3 size = {6, 4, 10}) {
        auto& o = triggerBox(name, position, size);
        auto* p = o.addComponent<parkManager>();
        // The bounds are exclusive, so a minimum of -1 is what lets a perfectly lined-up bus, with
        // a difference of 0, stop here.
        p->minimumParkingOffset = -1;
        p->maximumParkingOffset = 10;
        p->busSpeed = 5;
        p->drivingCamera = drivingCamera;
        p->gateButton = button;
        return *p;
    }
    // Makes a waiting passenger but does not enlist it: the test must also add it to the stop's
    // list and set the stop's count. Tests pass null for the pick or drop point they do not use.
    manController& passenger(const std::string& name, glm::vec3 at, parkManager* pick, parkManager* drop,
                             int seat) {
        auto& o = kinematicBox(name, "pick", at, {0.4f, 1, 0.4f});
        auto* anim = o.addComponent<host::Animator>();
        anim->states = {"idle", "walk", "sit"};
        auto* man = o.addComponent<manController>();
        man->moveSpeed = 2;
        man->myAnim = anim;
        man->myPickPoint = pick;
        man->myDropPoint = drop;
        man->mySeatIndex = seat;
        return *man;
    }
    /// A passenger already in seat `seat`, to get off at `drop`.
    manController& seated(const std::string& name, parkManager& drop, int seat) {
        // Sets by hand the same parent, tag, state and flags that the pick-up test finds on a
        // passenger after boarding, so a drop-off can start without a walk first.
        auto& man = passenger(name, {0, 0, 0}, nullptr, &drop, seat);
        host::SceneObject* place = bus->child(0)->child(0)->child(static_cast<std::size_t>(seat));
        man.object().setParent(place, false);
        man.object().setTag("drop");
        man.myState = state::sit;
        man.arrived = true;
        man.drop = true;
        return man;
    }
    // Checks that both doors agree and that "close" is the opposite of "open". Passing false
    // therefore tests the full closed state and is not just the negation of passing true.
    bool doorsOpenParameter(bool open) const {
        return doors->backGateAnim->getBool("open") == open &&
               doors->frontGateAnim->getBool("open") == open &&
               doors->backGateAnim->getBool("close") == !open &&
               doors->frontGateAnim->getBool("close") == !open;
    }

    host::SceneObject* drivingCamera = nullptr;
    host::SceneObject* button = nullptr;
    gateManager* doors = nullptr;
    busFinderIncomplete* press = nullptr;
    // The bus pointers from here down to `paths` stay null until `makeBus()` fills them, apart
    // from those set in the constructor above.
    host::SceneObject* bus = nullptr;
    host::Rigidbody* busBody = nullptr;
    host::VehicleController* controller = nullptr;
    host::SceneObject* actionCamera = nullptr;
    myWayPoints* paths = nullptr;
};

TEST_F(Bus, StopsOnlyOnceTheBusIsSlowerThanBusSpeedAndThenNeverAgain) {
    // 8 km/h is 2.22 m/s. The bus's nose starts at z = -10 and the stop's volume begins at z = -5,
    // so arrival takes about 2.25 s, well after the action camera has been taken at 1 s.
    makeBus({0, 1, -12}, {0, 0, 8 / kKmh});
    auto& here = stop("stop");
    // The stop fills in its `controller` when the bus enters the volume, which makes it a sign of
    // arrival that does not depend on parking.
    ASSERT_GT(stepUntil([&] { return here.controller.get() != nullptr; }, 300), 0)
        << "the bus reached the stop";
    steps(10);
    EXPECT_FALSE(here.park) << "8 km/h is not below 5 km/h";
    EXPECT_TRUE(controller->canControl);

    busBody->setVelocity({0, 0, 5 / kKmh});
    steps(10);
    EXPECT_FALSE(here.park) << "5 km/h is not below 5 km/h either";

    busBody->setVelocity({0, 0, 4 / kKmh});
    steps(2);
    EXPECT_TRUE(here.park);
    EXPECT_FALSE(controller->canControl);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_FALSE(drivingCamera->activeSelf());
    EXPECT_TRUE(actionCamera->activeSelf()) << "the bus's sixth child, taken 1 s after start";
    EXPECT_EQ(doors->currentPoint.get(), &here);
    EXPECT_EQ(doors->actionCamera.get(), actionCamera);

    // Halting here again after the stop has fired changes nothing.
    controller->canControl = true;
    // Control and button are put back to their driving state by hand, so a second firing would
    // show as a change in either.
    button->setActive(false);
    busBody->setVelocity({0, 0, 0});
    steps(20);
    EXPECT_TRUE(controller->canControl);
    EXPECT_FALSE(button->activeSelf());
}

struct AngleCase {
    const char* name;
    float busYaw;  ///< degrees; the stop faces +Z
    float minimum; ///< exclusive bounds, degrees
    float maximum;
    bool stops;
};

// The bus stands still inside the volume from the start, so speed and position are already right
// and the heading alone decides.
class BusStopAngle : public Bus, public ::testing::WithParamInterface<AngleCase> {};

TEST_P(BusStopAngle, TheHeadingDifferenceMustLieStrictlyBetweenTheBounds) {
    const AngleCase& c = GetParam();
    makeBus({0, 1, 0}, {}, false, c.busYaw);
    auto& here = stop("stop");
    // Replaces the defaults from `stop()` before the first step, so the stop never judges the bus
    // by the wrong bounds.
    here.minimumParkingOffset = c.minimum;
    here.maximumParkingOffset = c.maximum;
    steps(30);
    EXPECT_EQ(here.park, c.stops);
    EXPECT_EQ(controller->canControl, !c.stops);
}

// The heading difference has no sign: a yaw of -45 counts as 45 and passes 10 to 90. A difference
// equal to a bound fails, as with 0 against a minimum of 0 and 180 against a maximum of 180. The
// lambda turns the case names into test names.
INSTANTIATE_TEST_SUITE_P(Bounds, BusStopAngle,
                         ::testing::Values(AngleCase{"LinedUp", 0, -1, 10, true},
                                           AngleCase{"OnTheLowerBound", 0, 0, 10, false},
                                           AngleCase{"BackwardsOnTheUpperBound", 180, -1, 180, false},
                                           AngleCase{"Within", 45, 10, 90, true},
                                           AngleCase{"Beyond", 45, 10, 40, false},
                                           AngleCase{"ToTheOtherSide", -45, 10, 90, true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Bus, PickUpWithThreePassengersTheButtonReturnsExactlyWhenTheThirdSits) {
    makeBus({0, 1, 0}, {}, true);
    auto& here = stop("stop");
    auto& next = stop("next", {0, 1, 100});
    // Hidden beforehand, so finding it active at the end shows that closing the doors switched it
    // on.
    next.object().setActive(false);
    here.activeNext = &next.object();
    // This is a countdown of passengers still to sit; it must match the number of men added below,
    // or the button would return at the wrong time.
    here.myPassanger = 3;
    std::vector<manController*> men;
    // The men wait at z = -3, -4 and -5, so they have different distances to walk to the first way
    // point.
    for (int i = 0; i < 3; ++i) {
        men.push_back(
            &passenger("man" + std::to_string(i), {6, 1, -3.0f - static_cast<float>(i)}, &here, nullptr, i));
        here.myallPassanger.push_back(men.back());
    }
    seconds(1.5f);
    ASSERT_TRUE(here.park);
    ASSERT_TRUE(button->activeSelf());
    const glm::vec3 waiting = men[0]->object().transform().position();
    EXPECT_EQ(men[0]->myAnim->currentState(), "idle");

    // Goes through the button's press handler, which passes the press on to the door controller;
    // later presses call the controller directly.
    press->pressMe();
    EXPECT_TRUE(doors->open);
    EXPECT_TRUE(doorsOpenParameter(true));
    EXPECT_EQ(doors->gateImage->sprite, "doorsOpen");
    EXPECT_FALSE(button->activeSelf()) << "hidden until the stop is done: the doors cannot close early";
    for (auto* man : men) {
        EXPECT_EQ(man->myState, state::walk);
    }
    steps(2);
    EXPECT_EQ(men[0]->myAnim->currentState(), "walk");
    EXPECT_NE(men[0]->object().transform().position(), waiting);

    // Walk the boarding path to the seats; the button stays hidden while anyone is still to sit.
    int seatedBefore = 0;
    // Advances one step at a time so that a button shown too early is caught on the very step it
    // happens. The limit of 600 keeps a stuck passenger from hanging the test.
    for (int step = 0; step < 600 && here.myPassanger > 0; ++step) {
        steps(1);
        if (here.myPassanger > 0) {
            ASSERT_FALSE(button->activeSelf()) << here.myPassanger << " still to sit";
        }
        seatedBefore = 3 - here.myPassanger;
    }
    ASSERT_EQ(seatedBefore, 3);
    EXPECT_EQ(here.myPassanger, 0);
    EXPECT_TRUE(button->activeSelf());
    // Besides being seated, each man must be ready for the way out: `pointIndex` is back at 0 for
    // the alighting path and the tag is "drop", which the alighting volumes look for.
    for (int i = 0; i < 3; ++i) {
        manController& man = *men[static_cast<std::size_t>(i)];
        EXPECT_EQ(man.myState, state::sit);
        EXPECT_TRUE(man.arrived);
        EXPECT_TRUE(man.drop);
        EXPECT_EQ(man.pointIndex, 0);
        EXPECT_EQ(man.object().tag(), "drop");
        EXPECT_EQ(man.object().parent(), bus->child(0)->child(0)->child(static_cast<std::size_t>(i)));
    }
    steps(1);
    EXPECT_EQ(men[0]->myAnim->currentState(), "sit");

    // Closing hands the bus back 2 s later and moves on to the next stop.
    const host::Ref<host::SceneObject> stopObject(&here.object());
    // The reference taken just before this press turns empty when the stop is destroyed, so the
    // test can check for that without touching `here` again.
    doors->press();
    EXPECT_TRUE(doorsOpenParameter(false));
    EXPECT_EQ(doors->gateImage->sprite, "doorsClosed");
    EXPECT_FALSE(button->activeSelf());
    // The checks at 1.9 s and 2.1 s bracket the 2 s delay without relying on the exact step.
    seconds(1.9f);
    EXPECT_FALSE(controller->canControl);
    seconds(0.2f);
    EXPECT_TRUE(controller->canControl);
    EXPECT_TRUE(drivingCamera->activeSelf());
    EXPECT_FALSE(actionCamera->activeSelf());
    EXPECT_EQ(engine.find("MMButtonItem(Clone)"), nullptr);
    EXPECT_TRUE(next.object().activeSelf());
    EXPECT_FALSE(stopObject);
    EXPECT_FALSE(completed());
}

struct DropCase {
    const char* name;
    bool countedByDroper; ///< an indexChanger marked thisIsDroper counts, else a droped volume
};

class BusDropOff : public Bus, public ::testing::WithParamInterface<DropCase> {};

TEST_P(BusDropOff, OnlyTheDroperWayPointBringsTheButtonBack) {
    makeBus({0, 1, 0}, {}, true);
    auto& here = stop("stop");
    here.myDropPassanger = 2;
    auto& first = seated("rider0", here, 0);
    auto& second = seated("rider1", here, 2);
    here.dropMyPassangerPlz = {&first.object(), &second.object()};
    // These references outlive the passengers. Once the men may have been removed, ask these and
    // not `first` or `second`.
    const host::Ref<host::SceneObject> gone0(&first.object()), gone1(&second.object());
    // In the first case D1 counts a rider and changes its tag from "drop" to "change". The
    // `destroyMan` at D2 acts on "change", so it removes riders that have been counted. In the
    // other case `droped` counts at D1 and leaves the tag alone.
    if (GetParam().countedByDroper) {
        auto* counter = volume<indexChanger>("D1", "drop");
        counter->index = 1;
        counter->thisIsDroper = true;
        volume<destroyMan>("D2", "change");
    } else {
        volume<droped>("D1", "drop");
    }
    seconds(1.5f);
    ASSERT_TRUE(here.park);
    doors->press();
    steps(1); // the stop sends them off while the bus stays in its volume with the doors open
    EXPECT_EQ(first.myState, state::walk);
    EXPECT_EQ(second.myState, state::walk);
    EXPECT_TRUE(here.leaveall);

    ASSERT_GT(stepUntil([&] { return here.drops == 2; }, 600), 0);
    steps(1);
    if (GetParam().countedByDroper) {
        EXPECT_TRUE(button->activeSelf());
        EXPECT_EQ(first.object().tag(), "change");
        // The counter at D1 has index 1 and sends the rider on to point 2, which is D2.
        EXPECT_EQ(first.pointIndex, 2);
        EXPECT_TRUE(first.arrived);
        ASSERT_GT(stepUntil([&] { return !gone0 && !gone1; }, 600), 0) << "removed at the end of the path";
    } else {
        EXPECT_FALSE(button->activeSelf()) << "droped counts without the door-button check";
        EXPECT_EQ(first.object().tag(), "drop");
        // The riders keep the tag that the volume looks for, so these further steps would expose a
        // rider being counted again.
        steps(100);
        EXPECT_EQ(here.drops, 2) << "each passenger counted once";
    }
}

INSTANTIATE_TEST_SUITE_P(Counting, BusDropOff,
                         ::testing::Values(DropCase{"IndexChanger", true}, DropCase{"Droped", false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Bus, APassengerSentPastTheEndOfItsPathStandsStillAndIsReportedOnce) {
    makeBus({0, 1, 0}, {}, true);
    auto& here = stop("stop");
    here.myDropPassanger = 1;
    auto& rider = seated("rider", here, 1);
    here.dropMyPassangerPlz = {&rider.object()};
    auto* counter = volume<indexChanger>("D1", "drop");
    counter->index = 1;
    counter->thisIsDroper = true;
    // Leaves D0 and D1, so the valid indices are 0 and 1. The counter at D1 still moves the rider
    // on to index 2, which no longer exists.
    paths->dropWayPoints.resize(2); // the scene data's alighting path ends at D1
    seconds(1.5f);
    doors->press();
    host::LogCapture log;
    ASSERT_GT(stepUntil([&] { return here.drops == 1; }, 600), 0);
    // A few steps let the rider come to rest before its position is noted. The missing point is
    // then met on many more steps, yet the log must hold one message.
    steps(5);
    const glm::vec3 at = rider.object().transform().position();
    steps(100);
    EXPECT_EQ(rider.object().transform().position(), at);
    EXPECT_EQ(log.count("has no 'dropWayPoints/2'"), 1u);
}

TEST_F(Bus, ClosingTheDoorsAtTheLastStopCompletesTheLevelFourSecondsAfterThePress) {
    makeBus({0, 1, 0}, {}, true);
    auto& last = stop("last");
    last.completeCheckPoint = true;
    seconds(1.5f);
    ASSERT_TRUE(last.park);
    // Two presses in a row open and close the doors at once. This stop has no passengers to wait
    // for, and the four seconds run from here.
    doors->press();
    doors->press();
    seconds(3.9f);
    EXPECT_FALSE(completed());
    EXPECT_TRUE(drivingCamera->activeSelf()) << "the cameras switch back after the doors' 2 s";
    seconds(0.2f);
    EXPECT_TRUE(completed());
    EXPECT_FALSE(controller->canControl) << "control is not handed back at the last stop";
    EXPECT_NE(engine.find("MMButtonItem(Clone)"), nullptr);
}

TEST_F(Bus, OpeningTheDoorsAwayFromAnyStopMovesNobody) {
    makeBus({0, 1, 0}, {}, true);
    // The volume covers z = 45 to 55, far from the bus at 0, so the door controller has no current
    // stop whose passengers it could send off.
    auto& here = stop("stop", {0, 1, 50});
    here.myPassanger = 1;
    auto& man = passenger("man", {6, 1, -3}, &here, nullptr, 0);
    here.myallPassanger = {&man};
    host::LogCapture log;
    doors->press();
    steps(30);
    EXPECT_EQ(man.myState, state::idle);
    EXPECT_EQ(log.count("gateManager on 'doors': the doors opened away from any stop; nobody moves"), 1u);
}

TEST_F(Bus, MyParentBringsItsParentOverAndHangsFromItOneSecondAfterStart) {
    auto& rack = engine.createObject("rack");
    auto& hanger = engine.createObject("hanger");
    hanger.transform().setPosition({3, 2, 1});
    // The parent moves to the child's place before the child is attached, so the hanger stays at
    // (3, 2, 1) and the rack, created at another place, ends up there too. The waits of 0.9 s and
    // 1.1 s bracket the one-second delay.
    hanger.addComponent<myParent>()->myParentt = &rack;
    seconds(0.9f);
    EXPECT_EQ(hanger.parent(), nullptr);
    seconds(0.2f);
    EXPECT_EQ(hanger.parent(), &rack);
    EXPECT_EQ(rack.transform().position(), glm::vec3(3, 2, 1));
    EXPECT_EQ(hanger.transform().position(), glm::vec3(3, 2, 1));
}

TEST_F(Bus, ADoorButtonWithoutItsClosedPictureKeepsThePictureItHas) {
    doors->sprte = {"doorsOpen"};
    doors->press();
    EXPECT_EQ(doors->gateImage->sprite, "doorsOpen");
    host::LogCapture log;
    // The first press used picture 0, and this one asks for picture 1, which the shortened list
    // lacks. The doors must still close; just the picture stays, and the gap is logged.
    doors->press();
    EXPECT_FALSE(doors->open);
    EXPECT_EQ(doors->gateImage->sprite, "doorsOpen");
    EXPECT_EQ(log.count("'sprte' has no picture 1"), 1u);
}

TEST_F(Bus, ASecondDoorControllerRemovesItself) {
    auto& extra = engine.createObject("moreDoors");
    // The fixture's controller was created first and already holds `instance`, so the newcomer has
    // to go, together with its object, within one step.
    extra.addComponent<gateManager>();
    const host::Ref<host::SceneObject> second(&extra);
    steps(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(gateManager::instance.get(), doors);
}

} // namespace
