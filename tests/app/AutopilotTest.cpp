// The automatic driver on a small test track: it must reach the destination volume by driving,
// through the same driver input a player has.
#include "app/Autopilot.h"
#include "app/AutopilotRoute.h"
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/Collider.h"
#include "host/physics/GroundCollider.h"
#include "host/physics/PhysicsWorld.h"
#include "host/physics/Rigidbody.h"
#include "host/ui/Button.h"
#include "host/vehicle/VehicleController.h"
#include "host/vehicle/VehicleSettings.h"
#include "host/vehicle/VehicleWheel.h"

#include <gtest/gtest.h>

namespace {

// Given to both the pilot and engine.frame, so the two count the same simulated time.
constexpr float kDelta = 1.0f / 60.0f;

/// A destination volume: notes when the player's truck enters it.
struct Destination : host::Component {
    bool reached = false;
    void onTriggerEnter(host::Collider& other) override {
        // The tag is looked up on the root object, so a collider on a child of the truck would
        // count as well.
        if (other.object().root()->compareTag("Player")) reached = true;
    }
};

class AutopilotTrack : public ::testing::Test {
protected:
    // Builds the whole scene in code. The modules go in before the truck because a wheel registers
    // itself with VehicleSettings when it is enabled.
    AutopilotTrack() {
        engine.addModule(std::make_unique<host::PhysicsWorld>(engine));
        engine.addModule(std::make_unique<host::VehicleSettings>(engine));
        engine.createObject("ground").addComponent<host::GroundCollider>();

        auto& truck = engine.createObject("truck");
        truck.setTag("Player");
        // The mounts sit at 0.4 and the default wheel reaches 0.3 + 0.5 below them, so at full
        // extension the tyres start 0.6 above height 0 and the truck settles onto its springs.
        truck.transform().setPosition({0, 1, 0});
        auto* body = truck.addComponent<host::Rigidbody>();
        body->mass = 1350;
        body->centerOfMass = {0, 0.6f, 0};
        auto* chassis = truck.addComponent<host::BoxCollider>();
        chassis->size = {2.2f, 0.8f, 6};
        // The box's underside is at 0.9 - 0.4 = 0.5, above the wheel mounts, so the wheels and not
        // the chassis carry the truck.
        chassis->center = {0, 0.9f, 0};
        // Each axle's pair shares the same z and has x of opposite sign, which is how the
        // anti-roll bar finds the opposite wheel. The wheels keep their default tuning and each
        // carries 1350 / 4 = 337.5 kg.
        for (auto [name, mount] :
             {std::pair{"FL", glm::vec3(-1, 0.4f, 2)}, std::pair{"FR", glm::vec3(1, 0.4f, 2)},
              std::pair{"RL", glm::vec3(-1, 0.4f, -2)}, std::pair{"RR", glm::vec3(1, 0.4f, -2)}}) {
            auto& w = engine.createObject(name, &truck);
            w.transform().setLocalPosition(mount);
            w.addComponent<host::VehicleWheel>();
        }
        host::VehicleSettings::of(engine).activePlayerVehicle = truck.addComponent<host::VehicleController>();

        // Forty metres ahead, then a left turn to a volume thirty metres to the side.
        auto& corner = engine.createObject("corner");
        corner.transform().setPosition({0, 0, 40});
        auto& goal = engine.createObject("goal");
        goal.transform().setPosition({-30, 1, 60});
        auto* volume = goal.addComponent<host::BoxCollider>();
        // A trigger does not block the truck, and the wheel rays skip it, so the tyres cannot ride
        // up on the volume.
        volume->isTrigger = true;
        volume->size = {6, 4, 6};
        destination = goal.addComponent<Destination>();

        auto& doors = engine.createObject("DoorButton");
        doors.addComponent<host::Button>()->onClick.addListener([this] { ++taps; });

        auto* route = engine.createObject("route").addComponent<app::AutopilotRoute>();
        route->level = 2;
        app::RouteStep start;
        start.click = "DoorButton"; // a tap before driving, as on an objective panel
        start.wait = 0.5f;
        app::RouteStep toCorner;
        toCorner.point = &corner;
        toCorner.speed = 35;
        app::RouteStep toGoal;
        toGoal.point = &goal;
        toGoal.speed = 25;
        toGoal.stop = true;
        // Smaller than the volume's half-width of 3.
        toGoal.radius = 2;
        route->steps = {start, toCorner, toGoal};
        // The pilot is built for level 2. This route has no steps, so picking it by mistake could
        // not bring the truck to the goal.
        engine.createObject("other").addComponent<app::AutopilotRoute>()->level = 5; // not this level's
    }

    host::Engine engine{{}};
    Destination* destination = nullptr;
    int taps = 0;
};

TEST_F(AutopilotTrack, DrivesTheRouteIntoTheDestinationVolumeAndStops) {
    app::Autopilot pilot(engine, 2, kDelta);
    const glm::vec3 start = engine.findPath("truck")->transform().position();
    // At most 2400 frames, 40 simulated seconds, so a stuck truck fails the test instead of
    // hanging it.
    for (int frame = 0; frame < 60 * 40 && !pilot.finished(); ++frame) {
        pilot.beforeFrame();
        engine.frame(kDelta);
    }
    EXPECT_TRUE(pilot.finished()) << pilot.progress();
    // Set by the physics trigger, so it confirms the arrival independently of what the pilot
    // reports about itself.
    EXPECT_TRUE(destination->reached);
    EXPECT_EQ(taps, 1);
    auto* truck = engine.findPath("truck");
    // The corner is only 40 from the start, while the goal is about 67 in a straight line (30
    // across, 60 ahead), so reaching the corner alone does not pass.
    EXPECT_GT(glm::length(truck->transform().position() - start), 50.0f);
    EXPECT_LT(truck->getComponent<host::VehicleController>()->speed(), 1.0f);
}

} // namespace
