/*
 * Loads a level from JSON text through the engine's scene manager and checks the components that
 * come out of it. The test writes a content folder with one scene, builds an engine on that
 * folder's root, adds the physics world, loads the scene and runs frames before it looks objects
 * up by name.
 */
#include "host/core/SceneManager.h"
#include "host/physics/CapsuleCollider.h"
#include "host/physics/ConfigurableJoint.h"
#include "tests/host/physics/PhysicsTestSupport.h"
#include "tests/support/TestContent.h"

namespace {

using PhysicsSceneData = physicstest::PhysicsFixture;

TEST_F(PhysicsSceneData, ALevelWrittenAsSceneDataBuildsItsBodiesCollidersAndJoint) {
    testing_support::TestContent content;
    content.buildList({"yard"});
    // The joint's numbers line up with the truck: an anchor 3.5 ahead of the trailer at z -6 is z
    // -2.5, the rear face of the truck's 5 m long box.
    content.scene("yard", R"({"objects": [
      {"name": "Ground", "tag": "env", "components": [{"type": "GroundCollider", "fields": {"shape": "Plane"}}]},
      {"name": "Truck", "position": [0, 1, 0], "components": [
        {"type": "Rigidbody", "fields": {"mass": 2000, "centerOfMass": [0, -0.3, 0], "drag": 0.05}},
        {"type": "BoxCollider", "fields": {"size": [2, 1, 5], "center": [0, 0.5, 0]}}],
       "children": [{"name": "Bumper", "position": [0, 0.5, 2.6], "components": [
         {"type": "CapsuleCollider", "fields": {"radius": 0.2, "height": 2, "direction": "X"}}]}]},
      {"name": "Trailer", "position": [0, 1.5, -6], "components": [
        {"type": "Rigidbody", "fields": {"mass": 800}},
        {"type": "BoxCollider", "fields": {"size": [2, 1, 6]}},
        {"type": "ConfigurableJoint", "fields": {"connectedBody": "Truck", "anchor": [0, 0, 3.5],
          "angularYMotion": "Limited", "angularYLimit": 70, "xMotion": "Locked"}}]},
      {"name": "Gate", "position": [0, 2, 20], "components": [
        {"type": "SphereCollider", "fields": {"radius": 3, "isTrigger": true}}]}
    ]})");
    host::Engine e({content.root().string()});
    auto& w = e.addModule(std::make_unique<host::PhysicsWorld>(e));
    (void)w;
    ASSERT_TRUE(e.scenes().loadSceneNow("yard"));
    // Fifty frames of 0.02 s are one simulated second, in which the truck must drop and settle:
    // its box starts with the underside at 1 + 0.5 - 0.5 = 1 m.
    e.runFrames(50, 0.02f);

    auto* joint = e.find("Trailer")->getComponent<host::ConfigurableJoint>();
    EXPECT_TRUE(joint->isActive());
    EXPECT_EQ(joint->angularYMotion, host::JointMotion::Limited);
    EXPECT_EQ(e.find("Bumper")->getComponent<host::CapsuleCollider>()->direction, host::CapsuleDirection::X);
    // The truck's box (centre raised 0.5) rests on the ground: the object sits at 0.
    EXPECT_NEAR(e.find("Truck")->transform().position().y, 0.0f, 0.05f);
    EXPECT_TRUE(e.find("Gate")->getComponent<host::SphereCollider>()->isTrigger);
}

} // namespace
