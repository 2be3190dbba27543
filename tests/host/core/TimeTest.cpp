/*
 * Checks how the engine's clock drives physics steps, calls scheduled by name and coroutine
 * sequences. Most tests advance frames of a fixed 0.05 s, so each due time can be worked out as a
 * frame number or a game time. Scaling time to 0 stops physics, delayed calls and timed waits,
 * while a wait for the next frame still passes. Components record what happened in their own
 * members or in the static Recorder::log, which is cleared before each test.
 */
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "tests/host/core/CoreTestClasses.h"

#include <gtest/gtest.h>
#include <memory>

using coretest::Recorder;
using Log = std::vector<std::string>;

namespace {

constexpr float kFrame = 0.05f;

/// Counts physics steps and runs a sequence that records what it waited for.
class Timed : public host::Component {
public:
    int fixedSteps = 0;
    std::vector<std::string> marks;
    bool go = false;
    void fixedUpdate() override { ++fixedSteps; }
    host::Sequence waits() {
        co_await host::WaitSeconds{0.2f};
        // Marks hold the frame number rather than the time, so the expected list can be compared
        // exactly.
        marks.push_back("seconds@" + std::to_string(engine().time().frameCount));
        co_await host::NextFrame{};
        marks.push_back("frame@" + std::to_string(engine().time().frameCount));
        co_await host::WaitUntil{[this] { return go; }};
        marks.push_back("until@" + std::to_string(engine().time().frameCount));
        // The outer sequence stays suspended until nested() has finished, then goes on in the same
        // frame.
        co_await nested();
        marks.push_back("after-nested@" + std::to_string(engine().time().frameCount));
    }
    host::Sequence nested() {
        co_await host::WaitSeconds{0.1f};
        marks.push_back("nested@" + std::to_string(engine().time().frameCount));
    }
    host::Sequence forever() {
        for (;;) {
            marks.push_back("tick");
            co_await host::NextFrame{};
        }
    }
};

class Time : public ::testing::Test {
protected:
    void SetUp() override { Recorder::log.clear(); }
    host::Engine engine{{}};
    // Must follow engine, which creates and owns the object; the reference is dead once a test
    // destroys it.
    host::SceneObject& obj = engine.createObject("o");
};

TEST_F(Time, PhysicsStepsFollowGameTimeAndStopAtScaleZero) {
    auto* t = obj.addComponent<Timed>();
    engine.runFrames(10, kFrame); // 0.5 s of game time
    // 25 steps in 0.5 s means one step per 0.02 s of game time, not one per frame.
    EXPECT_EQ(t->fixedSteps, 25);
    engine.setTimeScale(0);
    engine.runFrames(10, kFrame);
    EXPECT_EQ(t->fixedSteps, 25);
    engine.setTimeScale(2);
    engine.runFrames(2, kFrame);
    // At scale 2, two frames cover 2 * 0.05 * 2 = 0.2 s, which adds 10 steps to the 25.
    EXPECT_EQ(t->fixedSteps, 35);
}

TEST_F(Time, LongFramesAreClampedAndBadScalesRejected) {
    engine.frame(5.0f);
    // Only the game's delta is clamped; the unscaled delta keeps the full 5 s.
    EXPECT_FLOAT_EQ(engine.time().deltaTime, engine.time().maximumDeltaTime);
    EXPECT_FLOAT_EQ(engine.time().unscaledDeltaTime, 5.0f);
    host::LogCapture capture;
    engine.setTimeScale(-1);
    EXPECT_FLOAT_EQ(engine.time().timeScale, 1);
    EXPECT_EQ(capture.countAtLeast(host::LogLevel::Error), 1u);
}

TEST_F(Time, DelayedCallFiresByNameInGameTimeAndWaitsWhilePaused) {
    auto* r = obj.addComponent<Recorder>();
    r->invoke("ping", 0.2f);
    // Three frames reach 0.15 s, just short of the 0.2 s delay. The 20 paused frames that follow
    // add no game time.
    engine.runFrames(3, kFrame);
    EXPECT_EQ(std::count(Recorder::log.begin(), Recorder::log.end(), "r:ping"), 0);
    engine.setTimeScale(0);
    engine.runFrames(20, kFrame);
    EXPECT_EQ(std::count(Recorder::log.begin(), Recorder::log.end(), "r:ping"), 0);
    engine.setTimeScale(1);
    engine.runFrames(1, kFrame); // game time reaches 0.2 s
    EXPECT_EQ(std::count(Recorder::log.begin(), Recorder::log.end(), "r:ping"), 1);
    EXPECT_FALSE(r->isInvoking("ping"));
}

TEST_F(Time, RepeatingCallFiresAfterDelayThenEveryPeriodUntilCancelled) {
    struct Ticker : host::Component {
        std::vector<double> at;
        void tick() { at.push_back(engine().time().time); }
        // Binding makes tick callable by the string name that invokeRepeating takes.
        static void bind(host::ClassBinder<Ticker>& b) { METHOD(b, tick); }
    };
    auto* t = obj.addComponent<Ticker>();
    t->invokeRepeating("tick", 0.1f, 0.25f);
    engine.runFrames(20, kFrame); // 1 s
    // Calls fall at 0.1, 0.35, 0.6 and 0.85 s; the next would be at 1.1 s, after the first second
    // ends.
    ASSERT_EQ(t->at.size(), 4u);
    EXPECT_NEAR(t->at[0], 0.1, 1e-6);
    EXPECT_NEAR(t->at[3], 0.85, 1e-6);
    t->cancelInvoke("tick");
    engine.runFrames(20, kFrame);
    EXPECT_EQ(t->at.size(), 4u);
}

TEST_F(Time, UnknownOrArgumentTakingNamesLogOneErrorAndScheduleNothing) {
    auto* r = obj.addComponent<Recorder>();
    host::LogCapture capture;
    r->invoke("pnig", 0.1f);
    r->invoke("pingWith", 0.1f);
    r->invokeRepeating("ping", 0.1f, 0);
    // One error per call: an unknown name, a method that cannot be called without arguments, and a
    // period of 0.
    EXPECT_EQ(capture.countAtLeast(host::LogLevel::Error), 3u);
    EXPECT_TRUE(capture.contains("\"pnig\""));
    EXPECT_FALSE(r->isInvoking(""));
}

TEST_F(Time, CallScheduledDuringFlushFiresNextFrameAndDeadTargetsAreDropped) {
    struct Chain : host::Component {
        std::vector<std::uint64_t> frames;
        void again() {
            frames.push_back(engine().time().frameCount);
            // Rescheduling with no delay from inside the call must wait for the next frame, or the
            // flush would run all three in one frame. The size check ends the chain after the
            // third.
            if (frames.size() < 3) invoke("again", 0);
        }
        static void bind(host::ClassBinder<Chain>& b) { METHOD(b, again); }
    };
    auto* c = obj.addComponent<Chain>();
    c->invoke("again", 0);
    engine.runFrames(5, kFrame);
    EXPECT_EQ(c->frames, (std::vector<std::uint64_t>{1, 2, 3}));

    auto& doomed = engine.createObject("doomed");
    doomed.addComponent<Recorder>()->invoke("ping", 0.1f);
    engine.destroy(&doomed);
    // Five frames pass the 0.1 s due time, so a call kept for the destroyed object would have
    // shown up.
    engine.runFrames(5, kFrame);
    EXPECT_EQ(std::count(Recorder::log.begin(), Recorder::log.end(), "r:ping"), 0);
}

TEST_F(Time, SequenceWaitsInGameTimeFramesAndConditionsAndNests) {
    auto* t = obj.addComponent<Timed>();
    t->startSequence(t->waits());
    engine.runFrames(4, kFrame);   // 0.2 s reached in frame 4
    engine.setTimeScale(0);
    engine.runFrames(1, kFrame);   // a frame wait passes even when paused
    engine.setTimeScale(1);
    engine.runFrames(3, kFrame);
    t->go = true;
    engine.runFrames(4, kFrame);
    // The timed wait ends in frame 4 and the frame wait in paused frame 5. Frames 6 to 8 poll a
    // false condition, and go is seen in frame 9. The nested 0.1 s wait takes two more frames, to
    // 11, where the outer sequence also resumes.
    EXPECT_EQ(t->marks, (Log{"seconds@4", "frame@5", "until@9", "nested@11", "after-nested@11"}));
}

TEST_F(Time, SequenceStopsWhenObjectIsDeactivatedOrDestroyed) {
    auto* t = obj.addComponent<Timed>();
    t->startSequence(t->forever());
    engine.runFrames(2, kFrame);
    obj.setActive(false);
    engine.runFrames(2, kFrame);
    obj.setActive(true); // does not come back
    engine.runFrames(2, kFrame);
    // startSequence runs the body up to its first wait at once, giving one tick, and two frames
    // add two more. Nothing is added after deactivation.
    EXPECT_EQ(t->marks.size(), 3u);

    t->startSequence(t->forever());
    engine.destroy(&obj);
    // The component is destroyed along with its object, so t must not be read after this.
    engine.runFrames(3, kFrame); // the destroyed frame of the coroutine is not resumed
}

TEST_F(Time, SequenceEndedWhileWaitingOnATemporaryConditionOrNestedSequence) {
    struct Waiter : host::Component {
        bool flag = false;
        host::Sequence onCondition() {
            co_await host::WaitUntil{[this] { return flag; }};
        }
        host::Sequence onNested() { co_await onCondition(); }
    };
    auto* w = obj.addComponent<Waiter>();
    w->startSequence(w->onCondition());
    // Here two coroutines are suspended, the outer one waiting on the inner, and both have to be
    // released when the object goes.
    w->startSequence(w->onNested());
    engine.runFrames(2, kFrame);
    engine.destroy(&obj);
    engine.runFrames(1, kFrame); // frees each awaiter's condition exactly once (ASan checks)
}

TEST_F(Time, SequenceMayDeactivateItsOwnObject) {
    struct SelfStop : host::Component {
        int steps = 0;
        host::Sequence run() {
            for (;;) {
                ++steps;
                // This runs inside the coroutine that deactivation is meant to stop. A coroutine
                // may be destroyed only while suspended, so its frame has to last until the
                // co_await below.
                if (steps == 2) object().setActive(false);
                co_await host::NextFrame{};
            }
        }
    };
    auto* s = obj.addComponent<SelfStop>();
    s->startSequence(s->run());
    engine.runFrames(5, kFrame);
    // The first step runs in startSequence and the second in frame 1, which deactivates the
    // object; the other four frames resume nothing.
    EXPECT_EQ(s->steps, 2);
}

} // namespace
