// One physics step of a level-sized world: a truck towing a hitched trailer round a circle on a
// ground plane, 300 static boxes and 50 trigger volumes, one of them (a big one round the circle)
// holding the rig. "World step" is the whole PhysicsWorld::fixedStep (scene sync in, Bullet step,
// write-back, trigger and contact events); "Bullet step" is the same world's stepSimulation alone
// (its wheel rows included, since they are part of Bullet's solve). "Both" alternates the two on
// twin worlds step by step and reports the median of each and their ratio, so that machine
// noise hits both alike.
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/ConfigurableJoint.h"
#include "host/physics/GroundCollider.h"
#include "host/physics/PhysicsInternal.h"
#include "host/physics/PhysicsWorld.h"
#include "host/physics/Rigidbody.h"
#include "host/vehicle/VehicleSettings.h"
#include "host/vehicle/VehicleWheel.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr float kStep = 0.02f;

/// A component on the rig that counts the stays it hears, so dispatch has a receiver.
struct StayCounter : host::Component {
    int stays = 0;
    void onTriggerStay(host::Collider&) override { ++stays; }
};

struct Level {
    host::Engine engine{{}};
    host::PhysicsWorld& world = engine.addModule(std::make_unique<host::PhysicsWorld>(engine));
    host::VehicleSettings& settings = engine.addModule(std::make_unique<host::VehicleSettings>(engine));
    StayCounter* counter = nullptr;

    Level() {
        engine.createObject("ground").addComponent<host::GroundCollider>();
        for (int i = 0; i < 300; ++i) {
            auto& o = engine.createObject("crate");
            o.transform().setPosition(
                {40.0f + 6.0f * static_cast<float>(i % 20), 1, -45.0f + 6.0f * static_cast<float>(i / 20)});
            o.addComponent<host::BoxCollider>()->size = {2, 2, 2};
        }
        for (int i = 0; i < 49; ++i) {
            auto& o = engine.createObject("zone");
            o.transform().setPosition(
                {-40.0f - 8.0f * static_cast<float>(i % 7), 1, -30.0f + 8.0f * static_cast<float>(i / 7)});
            auto* box = o.addComponent<host::BoxCollider>();
            box->size = {4, 2, 4};
            box->isTrigger = true;
        }
        auto& arena = engine.createObject("arena");
        auto* box = arena.addComponent<host::BoxCollider>();
        box->size = {70, 6, 70};
        box->isTrigger = true;

        host::SceneObject& truck = body("truck", {0, 0.4f, 0}, 1350, {2.2f, 0.8f, 6}, {0, 0.9f, 0});
        counter = truck.addComponent<StayCounter>();
        host::SceneObject& trailer = body("trailer", {0, 0.4f, -5}, 1500, {2.4f, 1.2f, 8}, {0, 2.0f, 0});
        for (glm::vec3 at : {glm::vec3(-1, 0.4f, 2), glm::vec3(1, 0.4f, 2)})
            wheel(truck, at, 0, 20);
        for (glm::vec3 at : {glm::vec3(-1, 0.4f, -2), glm::vec3(1, 0.4f, -2)})
            wheel(truck, at, 300, 0);
        for (glm::vec3 at : {glm::vec3(-1, 0.4f, -2.5f), glm::vec3(1, 0.4f, -2.5f)})
            wheel(trailer, at, 0, 0);
        auto* hitch = trailer.addComponent<host::ConfigurableJoint>();
        hitch->anchor = {0, 1.3f, 3.8f};
        hitch->connectedBody = truck.getComponent<host::Rigidbody>();
        // Settle into the circle: about 4 m/s on an 11 m radius.
        engine.runFrames(500, kStep);
    }
    host::SceneObject& body(const char* name, glm::vec3 at, float mass, glm::vec3 size, glm::vec3 centre) {
        auto& o = engine.createObject(name);
        o.transform().setPosition(at);
        auto* rb = o.addComponent<host::Rigidbody>();
        rb->mass = mass;
        rb->drag = 0.1f; // holds the circling speed down with a constant drive
        rb->centerOfMass = {0, 0.6f, 0};
        auto* box = o.addComponent<host::BoxCollider>();
        box->size = size;
        box->center = centre;
        return o;
    }
    void wheel(host::SceneObject& on, glm::vec3 at, float torque, float steer) {
        auto& o = engine.createObject("wheel", &on);
        o.transform().setLocalPosition(at);
        auto* w = o.addComponent<host::VehicleWheel>();
        w->motorTorque = torque;
        w->steerAngle = steer;
    }
    void worldStep() { world.fixedStep(kStep); }
    void bulletStep() { world.internals().dynamics.stepSimulation(kStep, 0, kStep); }
};

void BM_WorldStep(benchmark::State& state) {
    Level level;
    for (auto _ : state)
        level.worldStep();
    state.counters["stays"] = level.counter->stays;
}
BENCHMARK(BM_WorldStep)->Unit(benchmark::kMicrosecond);

void BM_BulletStep(benchmark::State& state) {
    Level level;
    for (auto _ : state)
        level.bulletStep();
}
BENCHMARK(BM_BulletStep)->Unit(benchmark::kMicrosecond);

void BM_Both(benchmark::State& state) {
    Level ours, bare;
    std::vector<double> world, bullet;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto a = Clock::now();
        ours.worldStep();
        const auto b = Clock::now();
        bare.bulletStep();
        const auto c = Clock::now();
        world.push_back(std::chrono::duration<double, std::micro>(b - a).count());
        bullet.push_back(std::chrono::duration<double, std::micro>(c - b).count());
    }
    auto median = [](std::vector<double>& v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    const double w = median(world), u = median(bullet);
    state.counters["world_us"] = w;
    state.counters["bullet_us"] = u;
    state.counters["ratio"] = w / u;
}
BENCHMARK(BM_Both)->Unit(benchmark::kMicrosecond)->Iterations(20000);

} // namespace

BENCHMARK_MAIN();
