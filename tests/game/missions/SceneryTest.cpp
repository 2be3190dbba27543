/*
 * Runs the decorative mission components one at a time on small hand-built objects and checks what
 * each does to its object over time. Most tests advance the engine with quarters(), whose exact
 * quarter-second frames let them name the very frame in which something must change; the tests
 * that need a truck or physics use the fixture's fixed steps instead. Fields are set after
 * addComponent and before the first frame, so a component sees them when it starts. Expected
 * values follow from speed times a quarter second, or from a wait time divided by it.
 */
#include "game/missions/C_ky_matControl.h"
#include "game/missions/CameraRotate.h"
#include "game/missions/ChangeMyScreen.h"
#include "game/missions/RotateAround.h"
#include "game/missions/SnowManMove.h"
#include "game/missions/UvScroll.h"
#include "game/missions/arrowCortine.h"
#include "game/missions/destroyAfter.h"
#include "game/missions/iamchildof.h"
#include "game/missions/lookat.h"
#include "game/missions/parachuitcontroller.h"
#include "host/anim/Animation.h"
#include "host/anim/Material.h"
#include "host/anim/MeshRenderer.h"
#include "host/anim/ParticleSystem.h"
#include "host/core/Log.h"
#include "host/ui/PagedScroller.h"
#include "tests/game/missions/MissionsFixtureB.h"

#include <glm/gtc/epsilon.hpp>
#include <vector>

namespace {

using missionstest::MissionsFixtureB;

/// Frames of a quarter second: sums of them are exact, so "after 5 s" is a frame, not a rounding.
constexpr float kQuarter = 0.25f;

class Scenery : public MissionsFixtureB {
protected:
    // Game time moves by n * 0.25 s only at a time scale of 1; at scale 0 the frames still run but
    // the game clock stands still.
    void quarters(int n) { engine.runFrames(n, kQuarter); }
};

// No time is set on the component, so this pins its default of five seconds.
TEST_F(Scenery, DestroyAfterGoesInTheFrameFiveSecondsOfGameTimeHaveGathered) {
    auto& smoke = engine.createObject("smoke");
    smoke.addComponent<destroyAfter>();
    // The handle turns false once the object is destroyed, whereas the plain reference would
    // dangle, so nothing after this line may touch smoke.
    const host::Ref<host::SceneObject> alive(&smoke);

    engine.setTimeScale(0);
    quarters(100);
    EXPECT_TRUE(alive) << "no game time passed, so nothing was counted";

    engine.setTimeScale(1);
    // 19 frames gather 4.75 s, one frame short; the 20th brings the sum to exactly 5, and reaching
    // the limit is enough.
    quarters(19);
    EXPECT_TRUE(alive);
    quarters(1);
    EXPECT_FALSE(alive);
}

// At speed 1 the snowman moves 0.25 a frame: from 1 it reaches 0 in the 4th frame, 2 in the 12th,
// and is back at 1.5 in the 14th. These multiples of a quarter are exact in a float, so the
// heights can be compared with plain equality.
TEST_F(Scenery, SnowManSinksFirstThenBobsBetweenItsLimits) {
    auto& snowman = engine.createObject("snowman");
    snowman.transform().setPosition({0, 1, 0});
    auto* bob = snowman.addComponent<SnowManMove>();
    bob->Lowerlimit = 0;
    bob->Uperlimit = 2;
    bob->MoveSpeed = 1;
    bob->movedownward = false; // start() sets it: sinking first does not depend on scene data

    std::vector<float> heights;
    for (int i = 0; i < 14; ++i) {
        quarters(1);
        heights.push_back(snowman.transform().position().y);
    }
    // Down to the lower limit, up to the upper one and down again; landing exactly on a limit
    // turns it (the literal rules would stall it on the lower and jitter it under the upper).
    EXPECT_EQ(heights, (std::vector<float>{0.75f, 0.5f, 0.25f, 0, 0.25f, 0.5f, 0.75f, 1, 1.25f, 1.5f, 1.75f,
                                           2, 1.75f, 1.5f}));
}

// It starts one unit above the limit with moveUpward already set, yet must sink: at speed 2 each
// frame takes 0.5, so 3 becomes 2.5 and then 2. The flag has to be cleared as well, or it would go
// on asking for a climb.
TEST_F(Scenery, SnowManAboveItsUpperLimitComesDown) {
    auto& snowman = engine.createObject("snowman");
    snowman.transform().setPosition({0, 3, 0});
    auto* bob = snowman.addComponent<SnowManMove>();
    bob->Lowerlimit = 0;
    bob->Uperlimit = 2;
    bob->MoveSpeed = 2;
    bob->moveUpward = true;
    // Created after the setup, so the count below covers the two frames only, with one matching
    // line for each.
    host::LogCapture log;
    quarters(2);
    EXPECT_FLOAT_EQ(snowman.transform().position().y, 2);
    EXPECT_FALSE(bob->moveUpward);
    EXPECT_EQ(log.count("2"), 2u);
}

TEST_F(Scenery, ArrowCortineShowsEachEntryInTurnForItsWaitTime) {
    auto& signs = engine.createObject("signs");
    auto* cycle = signs.addComponent<arrowCortine>();
    cycle->waitTime = 0.5f;
    for (const char* name : {"a", "b", "c"})
        cycle->sets.push_back(&engine.createObject(name, &signs));

    std::vector<int> shown;
    for (int frame = 0; frame < 14; ++frame) {
        quarters(1);
        // Counting the lit entries as well as noting which one is lit catches a change that shows
        // the next entry without hiding the one before.
        int lit = -1, litCount = 0;
        for (std::size_t i = 0; i < cycle->sets.size(); ++i)
            if (cycle->sets[i]->activeSelf()) lit = static_cast<int>(i), ++litCount;
        ASSERT_EQ(litCount, 1) << "frame " << frame;
        shown.push_back(lit);
    }
    // Entry 0 is shown from start (time 0) to 0.5 s, so it is gone by the end of the 2nd frame.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 1, 2, 2, 0, 0, 1, 1, 2, 2, 0, 0, 1}));

    // Deactivated, the cycle ends and leaves the entries as they are.
    signs.setActive(false);
    // The loop left entry 1 lit. Had the cycle carried on during these 8 frames or the 8 after
    // reactivation, it would have made four turns for each such run and ended on entry 2 or entry
    // 0, so finding entry 1 still lit shows that it neither ran on nor restarted.
    quarters(8);
    signs.setActive(true);
    quarters(8);
    EXPECT_FALSE(cycle->sets[0]->activeSelf());
    EXPECT_TRUE(cycle->sets[1]->activeSelf());
}

// Index 7 points past a list of two. The component reports one error and falls back to entry 0,
// and the index then reads 1 because it already stands for the entry to show next.
TEST_F(Scenery, ArrowCortineStartsAgainFromTheFirstEntryWhenItsIndexIsOutOfRange) {
    auto& signs = engine.createObject("signs");
    auto* cycle = signs.addComponent<arrowCortine>();
    cycle->waitTime = 1;
    cycle->index = 7;
    cycle->sets = {&engine.createObject("a", &signs), &engine.createObject("b", &signs)};
    host::LogCapture log;
    quarters(1);
    EXPECT_TRUE(cycle->sets[0]->activeSelf());
    EXPECT_FALSE(cycle->sets[1]->activeSelf());
    EXPECT_EQ(cycle->index, 1);
    EXPECT_EQ(log.countAtLeast(host::LogLevel::Error), 1u);
}

// The limit is the last page index that is visited, not a page count: with limit 2 the pages run
// 1, 2 and then back to 0.
TEST_F(Scenery, ChangeMyScreenTurnsAPageEveryFiveSecondsAndWrapsAfterItsLimit) {
    auto& view = engine.createObject("view");
    for (const char* name : {"p0", "p1", "p2"})
        engine.createObject(name, &view);
    auto* scroller = view.addComponent<host::PagedScroller>();
    view.addComponent<ChangeMyScreen>()->limit = 2;

    quarters(19); // started at time 0: the first turn is due at 5 s, the end of the 20th frame
    EXPECT_EQ(scroller->currentPage(), 0);
    std::vector<int> pages;
    for (int turn = 0; turn < 4; ++turn) {
        // The 19 frames above already used up 4.75 s of the first wait, so the first turn needs
        // one frame more and each later one a full 20.
        quarters(turn == 0 ? 1 : 20);
        pages.push_back(scroller->currentPage());
    }
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 0, 1}));
}

TEST_F(Scenery, ChangeMyScreenReportsALimitPastTheLastPage) {
    auto& view = engine.createObject("view");
    engine.createObject("p0", &view);
    engine.createObject("p1", &view);
    auto* scroller = view.addComponent<host::PagedScroller>();
    view.addComponent<ChangeMyScreen>()->limit = 4;
    host::LogCapture log;
    // 61 frames cover the turns due at 5, 10 and 15 s. The first reaches page 1, the last there
    // is; after that the scroller must stay put, and the error must appear once, not again for
    // each turn.
    quarters(1 + 20 * 3);
    EXPECT_EQ(log.countAtLeast(host::LogLevel::Error), 1u);
    EXPECT_EQ(scroller->currentPage(), 1);
}

// Keeps hold of the material first given to the renderer as well as the renderer itself, so that a
// test can tell a change to the renderer's own copy from a change to the shared original.
class MaterialRamp : public Scenery {
protected:
    /// A flame whose material property "_Glow" starts at 0.2 and ramps at 1 per second up to 1.
    C_ky_matControl& flame(float duration, bool looping) {
        auto& o = engine.createObject("flame");
        o.setActive(false); // it reads the property when it wakes
        auto* renderer = o.addComponent<host::MeshRenderer>();
        auto material = host::MaterialRef::create("flame");
        material->setFloat("_Glow", 0.2f);
        renderer->setSharedMaterial(material);
        shared = material;
        system = o.addComponent<host::ParticleSystem>();
        system->duration = duration;
        system->looping = looping;
        auto* ramp = o.addComponent<C_ky_matControl>();
        // The property name has to be in place before the object is activated below, since the
        // start value is read under that name on waking.
        ramp->prpName = "_Glow";
        renderer_ = renderer;
        o.setActive(true);
        return *ramp;
    }
    // Asks the renderer for its current material each time, because the ramp replaces the one that
    // flame() assigned with a copy.
    float glow() const { return renderer_->sharedMaterial()->getFloat("_Glow"); }

    host::MaterialRef shared;
    host::ParticleSystem* system = nullptr;
    host::MeshRenderer* renderer_ = nullptr;
};

TEST_F(MaterialRamp, RampsWhilePlayingStopsPastTheMaximumAndResetsWhenTheSystemStops) {
    // A cycle of 100 s is far longer than the test, so no loop restart can disturb the ramp.
    auto& ramp = flame(100, true);
    quarters(1);
    // The first frame has already moved the property on to 0.45, while prpValueBck keeps the 0.2
    // it started from. That saved value is what the reset at the end goes back to.
    EXPECT_FLOAT_EQ(ramp.prpValueBck, 0.2f);
    std::vector<float> values;
    for (int i = 0; i < 8; ++i) {
        quarters(1);
        values.push_back(glow());
    }
    // It keeps adding while the value is at most 1, so it ends on the first value above 1.
    const std::vector<float> expected{0.7f, 0.95f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f};
    ASSERT_EQ(values.size(), expected.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_NEAR(values[i], expected[i], 1e-5f) << i;
    EXPECT_FLOAT_EQ(shared->getFloat("_Glow"), 0.2f)
        << "the renderer's own copy ramps, not the shared material";

    // Stopping the system is the only change made here, so the drop from 1.2 to 0.2 within one
    // frame must come from the component noticing it.
    system->stop();
    quarters(1);
    EXPECT_FLOAT_EQ(glow(), 0.2f);
}

// The bounds are loose on purpose: a restarted ramp may show 0.2, or 0.45 if it also adds its
// first step in that frame, and both lie below 0.5.
TEST_F(MaterialRamp, ALoopingSystemStartsTheRampAgainAtEachLoop) {
    flame(1, true);
    float highest = 0, afterLoop = 0;
    for (int i = 0; i < 4; ++i) {
        quarters(1);
        highest = std::max(highest, glow());
    }
    quarters(1); // the system wraps back to the start of its cycle
    afterLoop = glow();
    EXPECT_GT(highest, 0.7f);
    EXPECT_LT(afterLoop, 0.5f);
}

TEST_F(Scenery, UvScrollOffsetFollowsTheGameClockAndStandsStillWhenItDoes) {
    auto& water = engine.createObject("water");
    auto* renderer = water.addComponent<host::MeshRenderer>();
    renderer->setSharedMaterial(host::MaterialRef::create("water"));
    auto* scroll = water.addComponent<UvScroll>();
    // Only the v speed is set; the expected x offset of -t * 0.5 therefore pins the default u
    // speed at 0.5.
    scroll->scrollSpeed_v = 0.25f;
    quarters(6);
    const auto t = static_cast<float>(engine.time().time);
    // Guards the checks below: with the clock still at 0 the offsets would be zero and would match
    // without any scrolling.
    EXPECT_GT(t, 1.0f);
    const glm::vec2 offset = renderer->sharedMaterial()->getTextureOffset("_MainTex");
    EXPECT_FLOAT_EQ(offset.x, -t * 0.5f);
    EXPECT_FLOAT_EQ(offset.y, -t * 0.25f);

    engine.setTimeScale(0);
    quarters(6);
    EXPECT_EQ(renderer->sharedMaterial()->getTextureOffset("_MainTex"), offset);
}

TEST_F(Scenery, LookatTurnsItsObjectToFaceTheMovingTarget) {
    auto& target = engine.createObject("target");
    target.transform().setPosition({10, 0, 0});
    auto& camera = engine.createObject("camera");
    camera.addComponent<lookat>()->target = &target;
    quarters(1);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(camera.transform().forward(), glm::vec3(1, 0, 0), 1e-5f)));
    // The second position shows that the object is turned again as the target moves, and not just
    // once at the start.
    target.transform().setPosition({0, 0, -5});
    quarters(1);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(camera.transform().forward(), glm::vec3(0, 0, -1), 1e-5f)));
}

TEST_F(Scenery, CameraRotateTurnsAboutItsOwnUpAxisAndRotateAroundAboutTheWorlds) {
    // Both objects lie on their side (their own up is world -X), and turn 90 degrees in 1 s.
    const glm::quat onItsSide = host::Transform::fromEuler({0, 0, 90});
    auto& own = engine.createObject("own");
    own.transform().setRotation(onItsSide);
    own.addComponent<CameraRotate>()->speed = 90;
    auto& spun = engine.createObject("world");
    spun.transform().setRotation(onItsSide);
    spun.addComponent<RotateAround>()->Speed = 90;
    // Taken before the first frame, so that the axis after the turn can be compared with the one
    // before it.
    const glm::vec3 up = own.transform().up();

    quarters(4);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(own.transform().up(), up, 1e-4f))) << "spun about its own up axis";
    // The unchanged up axis alone would also hold for an object that never turned. A quarter turn
    // about world X takes forward from +Z to a direction along Y, hence the dot product of 0.
    EXPECT_NEAR(glm::dot(own.transform().forward(), glm::vec3(0, 0, 1)), 0, 1e-4f);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(spun.transform().forward(), glm::vec3(1, 0, 0), 1e-4f)))
        << "forward turned about world Y";
}

TEST_F(Scenery, IamchildofRidesWithTheActiveTruckKeepingItsPlace) {
    playerTruck({5, 1, 0});
    auto& flag = engine.createObject("flag");
    flag.transform().setPosition({6, 3, 1});
    flag.addComponent<iamchildof>();
    steps(1);
    EXPECT_EQ(flag.parent(), truck.object);
    // The flag keeps its world position. Had its old coordinates been taken as local to the truck
    // at (5, 1, 0), it would have jumped to (11, 4, 1).
    EXPECT_TRUE(glm::all(glm::epsilonEqual(flag.transform().position(), glm::vec3(6, 3, 1), 1e-5f)));
}

TEST_F(Scenery, IamchildofWithoutAnActiveTruckStaysWhereItIs) {
    auto& flag = engine.createObject("flag");
    flag.addComponent<iamchildof>();
    host::LogCapture log;
    steps(1);
    EXPECT_EQ(flag.parent(), nullptr);
    EXPECT_EQ(log.countAtLeast(host::LogLevel::Error), 1u);
}

TEST_F(Scenery, ParachuteOpensOnceForThePlayerOnly) {
    auto& drop = triggerBox("drop", {0, 1, 0}, {4, 4, 4});
    auto& chute = engine.createObject("chute");
    chute.setActive(false);
    auto* anim = chute.addComponent<host::Animation>();
    anim->playAutomatically = false;
    // Looping is set so that the test can tell whether the opener changes it: the clip must end up
    // as Once.
    anim->wrapMode = host::WrapMode::Loop;
    anim->addClip("Parachuit animation", 2);
    auto* opener = drop.addComponent<parachuitcontroller>();
    opener->parasuit = &chute;
    opener->anim = anim;

    // The untagged crate goes first, while the chute is still closed, so an opener that reacted to
    // just anything would show up here.
    glider("crate", "Untagged", {-6, 1, 0}, {10, 0, 0});
    steps(60);
    EXPECT_FALSE(chute.activeSelf());

    playerTruck({0, 1, -8}, {0, 0, 10});
    ASSERT_GT(stepUntil([&] { return chute.activeSelf(); }, 100), 0);
    EXPECT_TRUE(anim->isPlaying("Parachuit animation"));
    EXPECT_EQ(anim->findClip("Parachuit animation")->wrapMode, host::WrapMode::Once);
    // The clip lasts 2 s, so after 3 s a single play is over while a loop would still be running.
    seconds(3);
    EXPECT_FALSE(anim->isPlaying()) << "played once, not looped";
}

} // namespace
