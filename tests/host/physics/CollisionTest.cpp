#include "host/core/Log.h"
#include "host/physics/CapsuleCollider.h"
#include "tests/host/physics/PhysicsTestSupport.h"

using physicstest::EventRecorder;
using Log = std::vector<std::string>;

namespace {

using Collisions = physicstest::PhysicsFixture;

TEST_F(Collisions, AFallingBoxReportsOneEnterOnEachSideWithTheOtherTag) {
    auto& g = groundPlane("env");
    record(g, "G");
    auto& crate = boxBody("crate", {0, 3, 0}, {1, 1, 1}, 10);
    crate.setTag("cargo");
    auto& r = record(crate, "C");

    steps(100); // falls, lands and comes to rest: one enter only
    // The ground was registered first, so its side is told first.
    EXPECT_EQ(EventRecorder::log, (Log{"G:collide:crate:cargo", "C:collide:ground:env"}));
    ASSERT_EQ(r.collisions.size(), 1u);
    const host::Collision& c = r.collisions[0];
    EXPECT_EQ(c.rigidbody, nullptr);
    EXPECT_NEAR(c.point.y, 0.0f, 0.05f);
    EXPECT_GT(c.normal.y, 0.9f);           // from the ground towards the crate
    EXPECT_GT(c.relativeVelocity.y, 5.0f); // the ground rises towards the falling crate
}

TEST_F(Collisions, AChildColliderOfABodyReportsItsOwnObjectAndTheBodysObjectHearsItToo) {
    groundPlane("env");
    auto& cart = boxBody("cart", {0, 2, 0}, {2, 0.5f, 2}, 20);
    record(cart, "Cart");
    auto& bumper = engine.createObject("bumper", &cart);
    bumper.transform().setLocalPosition({0, -1.0f, 0});
    bumper.addComponent<host::SphereCollider>()->radius = 0.3f;
    bumper.setTag("bumper");
    record(bumper, "Bumper");

    steps(60);
    // The bumper hangs lowest and lands first; the cart's object hears its child's contact.
    ASSERT_GE(EventRecorder::log.size(), 2u);
    EXPECT_EQ(EventRecorder::log[0], "Bumper:collide:ground:env");
    EXPECT_EQ(EventRecorder::log[1], "Cart:collide:ground:env");
    EXPECT_EQ(cart.getComponentInChildren<host::SphereCollider>()->attachedRigidbody(),
              cart.getComponent<host::Rigidbody>());
}

TEST_F(Collisions, ReparentingACargoColliderFromItsHandlerLeavesItStaticWhereItWas) {
    groundPlane("env");
    auto& trailer = boxBody("trailer", {0, 1.0f, 0}, {2, 0.5f, 4}, 50);
    auto& cargo = engine.createObject("cargo", &trailer);
    cargo.transform().setLocalPosition({0, -0.6f, 1.5f});
    cargo.addComponent<host::BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
    cargo.setTag("cargo");
    auto& r = record(cargo, "Cargo");
    r.onCollision = [](EventRecorder& self, const host::Collision& c) {
        if (c.tag == "env" && self.object().compareTag("cargo")) {
            self.object().setParent(nullptr);
            self.object().setTag("change");
        }
    };
    steps(30);
    ASSERT_EQ(cargo.parent(), nullptr);
    EXPECT_EQ(linesWith("Cargo:collide:ground").size(), 1u);
    const glm::vec3 left = cargo.transform().position();
    // The trailer is pushed away; the cargo, now a static collider of the level, stays.
    trailer.getComponent<host::Rigidbody>()->setVelocity({0, 0, 5});
    steps(30);
    EXPECT_GT(trailer.transform().position().z, 1.0f);
    EXPECT_LT(glm::length(cargo.transform().position() - left), 1e-4f);
    EXPECT_EQ(cargo.getComponent<host::BoxCollider>()->attachedRigidbody(), nullptr);
}

TEST_F(Collisions, BadColliderFieldsAreReportedOnceByObjectAndTheColliderIsLeftOut) {
    groundPlane();
    host::LogCapture log;
    auto& crate = boxBody("crate", {0, 3, 0}, {1, -1, 1}, 10);
    auto& pill = engine.createObject("pill");
    auto* capsule = pill.addComponent<host::CapsuleCollider>();
    capsule->radius = 1;
    capsule->height = 1;
    steps(10);
    EXPECT_EQ(log.count("BoxCollider on 'crate': size must be above 0 on every axis"), 1u);
    EXPECT_EQ(log.count("CapsuleCollider on 'pill': height must be at least twice the radius"), 1u);
    // Without a shape the crate falls through everything, as a body with no colliders does.
    steps(60);
    EXPECT_LT(crate.transform().position().y, 0.0f);

    // Mended at run time: it has a shape again from the next step on.
    crate.transform().setPosition({0, 3, 0});
    crate.getComponent<host::BoxCollider>()->size = {1, 1, 1};
    steps(100);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);
}

TEST_F(Collisions, AHeightfieldCarriesABodyAtItsHeight) {
    auto& terrain = engine.createObject("terrain");
    terrain.transform().setPosition({-10, 0, -10});
    auto* g = terrain.addComponent<host::GroundCollider>();
    g->shape = host::GroundShape::Heightfield;
    g->rows = 3;
    g->columns = 3;
    g->cellSize = 10;
    g->heights = {0, 0, 0, 0, 2, 0, 0, 0, 0}; // a 2 m hill at the centre (x 0, z 0)
    auto& ball = sphereBody("ball", {0, 5, 0}, 0.5f, 1);
    steps(50);
    EXPECT_NEAR(ball.transform().position().y, 2.5f, 0.1f);

    host::LogCapture log;
    g->heights.pop_back();
    steps(8); // the terrain has been still long enough to be looked at only every 8th step
    EXPECT_EQ(log.count("heights holds 8 samples, rows x columns is 9"), 1u);
}

} // namespace
