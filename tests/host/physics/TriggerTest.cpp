#include "tests/host/physics/PhysicsTestSupport.h"

using physicstest::EventRecorder;
using Log = std::vector<std::string>;

namespace {

class Triggers : public physicstest::PhysicsFixture {
protected:
    /// A weightless ball at height `y` moving down at 5 m/s through a 2 m tall volume at y 4..6.
    host::SceneObject& fallingBall(const std::string& name, float y = 8.0f, float x = 0.0f) {
        auto& b = sphereBody(name, {x, y, 0}, 0.5f, 1.0f);
        auto* rb = b.getComponent<host::Rigidbody>();
        rb->useGravity = false;
        rb->setVelocity({0, -5, 0});
        return b;
    }
    host::SceneObject& zone() {
        if (!m_zone) m_zone = &triggerBox("zone", {0, 5, 0}, {8, 2, 8});
        return *m_zone;
    }
    /// Steps until the log has grown, at most `limit` steps; returns the steps taken.
    int stepUntilLogged(int limit = 100) {
        const std::size_t before = EventRecorder::log.size();
        for (int i = 1; i <= limit; ++i) {
            steps(1);
            if (EventRecorder::log.size() != before) return i;
        }
        return -1;
    }

private:
    host::SceneObject* m_zone = nullptr;
};

TEST_F(Triggers, EnterThenStayEveryStepThenExitOnBothSides) {
    record(zone(), "T");
    record(fallingBall("ball"), "B");

    ASSERT_GT(stepUntilLogged(), 0);
    EXPECT_EQ(EventRecorder::log, (Log{"T:enter:ball", "B:enter:zone"}));

    // Every later step inside raises one stay on each side, until the exit.
    int stays = 0;
    for (;;) {
        EventRecorder::log.clear();
        steps(1);
        if (EventRecorder::log == Log{"T:stay:ball", "B:stay:zone"}) {
            ++stays;
            continue;
        }
        EXPECT_EQ(EventRecorder::log, (Log{"T:exit:ball", "B:exit:zone"}));
        break;
    }
    // 2 m of volume plus the ball's 1 m at 5 m/s is 0.6 s: about 30 steps inside.
    EXPECT_NEAR(stays, 29, 3);

    EventRecorder::log.clear();
    steps(20);
    EXPECT_TRUE(EventRecorder::log.empty());
}

TEST_F(Triggers, DeactivatingAnObjectInsideRaisesItsExitAtOnceAndReactivatingEntersAgain) {
    record(zone(), "T");
    auto& ball = fallingBall("ball", 6.0f);
    auto* rb = ball.getComponent<host::Rigidbody>();
    rb->setVelocity({0, 0, 0});
    record(ball, "B");
    steps(3);
    ASSERT_EQ(linesWith("enter").size(), 2u);

    EventRecorder::log.clear();
    ball.setActive(false);
    // Raised inside setActive; the ball's own components are off by then.
    EXPECT_EQ(EventRecorder::log, (Log{"T:exit:ball"}));
    steps(10);
    EXPECT_EQ(EventRecorder::log, (Log{"T:exit:ball"}));

    EventRecorder::log.clear();
    ball.setActive(true);
    steps(2);
    EXPECT_EQ(linesWith("enter"), (Log{"T:enter:ball", "B:enter:zone"}));
}

TEST_F(Triggers, DeactivatingTheVolumeItselfRaisesExitsForWhatIsInside) {
    auto& z = zone();
    record(z, "T");
    record(fallingBall("ball", 5.0f), "B").object().getComponent<host::Rigidbody>()->setVelocity({0, 0, 0});
    steps(3);
    EventRecorder::log.clear();
    z.setActive(false);
    EXPECT_EQ(EventRecorder::log, (Log{"B:exit:zone"}));
    steps(5);
    EXPECT_EQ(EventRecorder::log, (Log{"B:exit:zone"}));
}

TEST_F(Triggers, AnObjectDestroyingItselfFromItsEnterHandlerLeavesAtTheEndOfTheFrame) {
    record(zone(), "T");
    auto& r = record(fallingBall("ball"), "B");
    r.onEnter = [](EventRecorder& self, host::Collider&) { self.engine().destroy(&self.object()); };

    ASSERT_GT(stepUntilLogged(), 0);
    // The destroy takes effect at the end of that frame, and with it the exit.
    EXPECT_EQ(EventRecorder::log, (Log{"T:enter:ball", "B:enter:zone", "T:exit:ball"}));
    EXPECT_EQ(engine.find("ball"), nullptr);
    steps(10);
    EXPECT_EQ(EventRecorder::log.size(), 3u);
}

TEST_F(Triggers, AVolumeDestroyingItselfFromItsHandlerLeavesTheOtherSideNothingDangling) {
    auto& t = record(zone(), "T");
    t.onEnter = [](EventRecorder& self, host::Collider&) { self.engine().destroy(&self.object()); };
    record(fallingBall("ball"), "B");
    ASSERT_GT(stepUntilLogged(), 0);
    EXPECT_EQ(EventRecorder::log, (Log{"T:enter:ball", "B:enter:zone", "B:exit:zone"}));
    steps(10);
    EXPECT_EQ(EventRecorder::log.size(), 3u);
}

TEST_F(Triggers, APairEndedByAHandlerIsNotReportedLaterInTheSameStep) {
    auto& t = record(zone(), "T");
    auto& first = fallingBall("first", 8.0f, -2.0f);
    auto& second = fallingBall("second", 8.0f, 2.0f);
    record(first, "F");
    record(second, "S");
    t.onEnter = [&](EventRecorder&, host::Collider& other) {
        if (other.object().name() == "first") second.setActive(false);
    };
    ASSERT_GT(stepUntilLogged(), 0);
    // The second ball entered in the same step, but was switched off before its enter was raised:
    // neither an enter nor an exit for it.
    EXPECT_EQ(EventRecorder::log, (Log{"T:enter:first", "F:enter:zone"}));
}

TEST_F(Triggers, EventsOfOneStepComeInRegistrationOrder) {
    record(zone(), "T");
    // Created c, a, b: the order of creation, not of names or addresses.
    for (const char* name : {"c", "a", "b"})
        fallingBall(name, 8.0f, name[0] == 'c' ? 0.0f : name[0] == 'a' ? -2.0f : 2.0f);
    ASSERT_GT(stepUntilLogged(), 0);
    EXPECT_EQ(linesWith("T:enter"), (Log{"T:enter:c", "T:enter:a", "T:enter:b"}));
}

TEST_F(Triggers, AVolumeRidingOnABodyIgnoresItsOwnBodyAndFollowsIt) {
    auto& carrier = sphereBody("carrier", {0, 20, 0}, 0.5f, 1.0f);
    carrier.getComponent<host::Rigidbody>()->useGravity = false;
    carrier.getComponent<host::Rigidbody>()->setVelocity({10, 0, 0});
    auto& scoop = engine.createObject("scoop", &carrier);
    scoop.transform().setLocalPosition({0, 0, 0});
    auto* box = scoop.addComponent<host::BoxCollider>();
    box->size = {2, 2, 2};
    box->isTrigger = true;
    record(carrier, "C");
    auto& target = sphereBody("target", {10, 20, 0}, 0.5f, 1.0f);
    target.getComponent<host::Rigidbody>()->useGravity = false;

    steps(150);
    // Reached the target 10 m away (events also reach the body's object), never itself.
    EXPECT_EQ(linesWith("enter"), (Log{"C:enter:target"}));
    EXPECT_EQ(linesWith(":carrier").size(), 0u);
}

TEST_F(Triggers, AVolumeMovedByHandOntoASleepingBodyFindsIt) {
    groundPlane();
    auto& crate = boxBody("crate", {0, 0.5f, 0}, {1, 1, 1}, 10);
    steps(200); // long enough to fall asleep
    ASSERT_TRUE(crate.getComponent<host::Rigidbody>()->isSleeping());
    auto& z = triggerBox("zone", {20, 0.5f, 0}, {3, 3, 3});
    record(z, "T");
    steps(2);
    EXPECT_TRUE(EventRecorder::log.empty());
    z.transform().setPosition({0, 0.5f, 0});
    steps(2);
    EXPECT_EQ(linesWith("enter"), (Log{"T:enter:crate"}));
}

} // namespace
