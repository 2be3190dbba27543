/*
 * Checks when the engine calls component hooks and when objects appear, vanish and can be found.
 * Tests build objects in code, run frames of chosen length and compare the recorders' shared log
 * with the exact expected sequence. Frame length matters: 0.02 s gives one fixed step, while 0.01
 * s gives none until a second such frame completes the step. Hooks for waking, enabling and
 * disabling run inside the call that causes them, whereas start waits for a frame and destruction
 * for the end of one.
 */
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "tests/host/core/CoreTestClasses.h"

#include <gtest/gtest.h>

using coretest::Recorder;
using Log = std::vector<std::string>;

namespace {

// Offers itself as the single instance when it wakes; the engine then keeps the first one and
// removes later ones.
struct Keeper : host::Component {
    static host::Ref<Keeper> instance;
    void awake() override { engine().keepFirstInstance(this, instance); }
};
host::Ref<Keeper> Keeper::instance;

class Lifecycle : public ::testing::Test {
protected:
    // The log is static and would otherwise still hold the lines of the test before.
    void SetUp() override { Recorder::log.clear(); }
    // The component wakes inside addComponent, so its awake and enable lines carry the default
    // label "r" and later lines carry the given one.
    Recorder& add(host::SceneObject& o, const std::string& label) {
        auto* r = o.addComponent<Recorder>();
        r->label = label;
        return *r;
    }
    host::Engine engine{{}};
};

TEST_F(Lifecycle, HooksRunInOrderAcrossFramesWithStartBeforeFirstUpdate) {
    auto& o = engine.createObject("o");
    add(o, "a");
    // awake/enable ran with the label still at its default: the label is set after addComponent.
    Recorder::log.clear();
    engine.frame(0.02f);
    EXPECT_EQ(Recorder::log, (Log{"a:start", "a:fixed", "a:update", "a:late"}));
}

// The middle frame runs while the object is inactive and must add nothing, so the log goes
// straight from disable to enable.
TEST_F(Lifecycle, DeactivationDisablesAndReactivationResumesWithoutSecondWakeOrStart) {
    auto& o = engine.createObject("o");
    add(o, "a");
    engine.frame(0.02f);
    Recorder::log.clear();
    o.setActive(false);
    engine.frame(0.02f);
    o.setActive(true);
    engine.frame(0.02f);
    EXPECT_EQ(Recorder::log, (Log{"a:disable", "a:enable", "a:fixed", "a:update", "a:late"}));
}

TEST_F(Lifecycle, ComponentOnInactiveObjectWakesOnlyWhenFirstActive) {
    auto& parent = engine.createObject("p");
    parent.setActive(false);
    auto& child = engine.createObject("c", &parent);
    Recorder::log.clear();
    child.addComponent<Recorder>();
    engine.frame(0.02f);
    EXPECT_TRUE(Recorder::log.empty());
    // Waking happens inside this call, through the parent, without a frame being run. Start is not
    // in the log yet because it belongs to the next frame.
    parent.setActive(true);
    EXPECT_EQ(Recorder::log, (Log{"r:awake", "r:enable"}));
}

// The new recorder wakes inside the spawner's update, before "spawned" is logged and before its
// label is set. It gets no late update in that frame. The second 0.01 s frame completes a fixed
// step, so start comes first, then fixed, update and late.
TEST_F(Lifecycle, ObjectCreatedDuringUpdateIsWokenAtOnceAndStartedBeforeItsFirstUpdate) {
    struct Spawner : host::Component {
        bool spawned = false;
        void update() override {
            if (spawned) return;
            spawned = true;
            auto& o = engine().createObject("late");
            o.addComponent<Recorder>()->label = "late";
            Recorder::log.push_back("spawned");
        }
    };
    engine.createObject("s").addComponent<Spawner>();
    engine.frame(0.01f); // no physics step this frame
    engine.frame(0.01f);
    EXPECT_EQ(Recorder::log, (Log{"r:awake", "r:enable", "spawned", "late:start", "late:fixed", "late:update",
                                  "late:late"}));
}

// The object takes part in the whole frame in which it is destroyed: fixed, update and late run,
// then disable and destroy follow once each despite the two requests.
TEST_F(Lifecycle, DestroyTakesEffectAtEndOfFrameAndHandlesReadAbsentAfter) {
    auto& o = engine.createObject("o");
    auto& r = add(o, "a");
    host::Ref<host::SceneObject> ref(&o);
    // Handles to the object and to its component must both go absent.
    host::Ref<Recorder> compRef(&r);
    engine.frame(0.02f);
    Recorder::log.clear();
    engine.destroy(&o);
    engine.destroy(&o); // a second request changes nothing
    EXPECT_TRUE(ref);   // still there until the frame ends
    engine.frame(0.02f);
    EXPECT_EQ(Recorder::log, (Log{"a:fixed", "a:update", "a:late", "a:disable", "a:destroy"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(compRef);
    EXPECT_EQ(engine.find("o"), nullptr);
}

TEST_F(Lifecycle, HandleStaysAbsentWhenItsSlotIsReused) {
    auto* first = &engine.createObject("first");
    host::Ref<host::SceneObject> stale(first);
    engine.destroy(first);
    // Needed because the destroy is only carried out at the end of a frame; until then the slot is
    // still taken.
    engine.frame(0.02f);
    auto& second = engine.createObject("second"); // likely takes the freed slot
    // A handle that looked at the slot alone could now point to the second object.
    EXPECT_FALSE(stale);
    EXPECT_EQ(host::Ref<host::SceneObject>(&second)->name(), "second");
}

TEST_F(Lifecycle, ObjectDestroyedWhileWakingIsNeverStarted) {
    struct SelfRemoving : host::Component {
        void awake() override { engine().destroy(&object()); }
        void start() override { Recorder::log.push_back("start"); }
        void update() override { Recorder::log.push_back("update"); }
    };
    auto& o = engine.createObject("copy");
    // The destroy was already requested inside addComponent, but the returned pointer is still
    // good because removal waits for the end of a frame.
    host::Ref<SelfRemoving> ref(o.addComponent<SelfRemoving>());
    engine.frame(0.02f); // start would come first in this frame; the destroy lands at its end
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Recorder::log.empty());
}

TEST_F(Lifecycle, DisablingAComponentStopsItsUpdatesOnly) {
    auto& o = engine.createObject("o");
    auto& a = add(o, "a");
    add(o, "b");
    engine.frame(0.01f);
    Recorder::log.clear();
    a.setEnabled(false);
    // Two frames of 0.01 s add up to one fixed step, which is why "b:fixed" appears here. The
    // disable line was logged by setEnabled itself, before the frame.
    engine.frame(0.01f);
    EXPECT_EQ(Recorder::log, (Log{"a:disable", "b:fixed", "b:update", "b:late"}));
}

// Deactivating the truck hides its wheel as well, although the wheel itself was never switched
// off. Name, tag and type searches skip both.
TEST_F(Lifecycle, FindByNameTagPathAndTypeSeesOnlyActiveObjects) {
    auto& truck = engine.createObject("Truck");
    truck.setTag("Player");
    auto& wheel = engine.createObject("Wheel", &truck);
    wheel.addComponent<Recorder>();
    EXPECT_EQ(engine.find("Wheel"), &wheel);
    EXPECT_EQ(engine.findWithTag("Player"), &truck);
    EXPECT_EQ(engine.findPath("Truck/Wheel"), &wheel);
    EXPECT_EQ(truck.child(0), &wheel);
    EXPECT_NE(engine.findComponent<Recorder>(), nullptr);
    truck.setActive(false);
    EXPECT_EQ(engine.find("Wheel"), nullptr);
    EXPECT_EQ(engine.findWithTag("Player"), nullptr);
    EXPECT_EQ(engine.findComponent<Recorder>(), nullptr);
    EXPECT_EQ(engine.findPath("Truck/Wheel"), &wheel); // paths find inactive objects too
}

// Keeping the world place under a parent at x = 10 turns x = 1 into a local 1 - 10 = -9. Detaching
// with false keeps the local value instead, so -9 becomes the world x.
TEST_F(Lifecycle, ReparentKeepsWorldPlacementOrLocal) {
    auto& a = engine.createObject("a");
    a.transform().setPosition({10, 0, 0});
    auto& b = engine.createObject("b");
    b.transform().setPosition({1, 2, 3});
    b.setParent(&a, true);
    EXPECT_NEAR(b.transform().position().x, 1, 1e-5);
    EXPECT_NEAR(b.transform().localPosition().x, -9, 1e-5);
    b.setParent(nullptr, false);
    EXPECT_NEAR(b.transform().position().x, -9, 1e-5);
}

// The second module is added while the engine is calling frameBegin on its modules, so that loop
// must cope with the list growing. A count of 3 after 3 frames shows that the newcomer was called
// in the very frame it was added.
TEST_F(Lifecycle, ModuleAddedFromAnotherModulesHookTakesPartAtOnce) {
    struct Counting : host::EngineModule {
        int frames = 0;
        void frameBegin() override { ++frames; }
    };
    struct Adding : host::EngineModule {
        host::Engine& engine;
        explicit Adding(host::Engine& e) : engine(e) {}
        void frameBegin() override {
            // The check keeps later frames from adding another counter.
            if (!engine.module<Counting>()) engine.addModule(std::make_unique<Counting>());
        }
    };
    engine.addModule(std::make_unique<Adding>(engine));
    engine.runFrames(3);
    ASSERT_NE(engine.module<Counting>(), nullptr);
    EXPECT_EQ(engine.module<Counting>()->frames, 3);
}

TEST_F(Lifecycle, PersistentSingletonKeepsFirstInstance) {
    auto& first = engine.createObject("first");
    first.addComponent<Keeper>();
    auto& second = engine.createObject("second");
    second.addComponent<Keeper>();
    // The second object goes away at the end of this frame, and the first is then marked as
    // persistent.
    engine.frame(0.01f);
    EXPECT_EQ(Keeper::instance->object().name(), "first");
    EXPECT_EQ(engine.find("second"), nullptr);
    EXPECT_TRUE(engine.isPersistentRoot(first));
}

} // namespace
