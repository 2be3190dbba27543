// Per-frame dispatch against a bare loop of virtual calls over the same objects, and the longest main-thread frame
// while a 5,000-object scene loads in the background.
#include "host/core/Engine.h"
#include "host/core/Reflection.h"
#include "host/core/SceneManager.h"
#include "host/core/SceneObject.h"
#include "tests/support/TestContent.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr int kComponents = 10000;

// The update() body is a single increment, so timing a pass over many of these measures the calls
// rather than the work. The two bound fields give the scene loader a number and a string to fill
// in for each object.
class Spinner : public host::Component {
public:
    int ticks = 0;
    float angle = 0;
    std::string label;
    void update() override { ++ticks; }
    static void bind(host::ClassBinder<Spinner>& b) {
        FIELD(b, angle);
        FIELD(b, label);
    }
};

void BM_EngineUpdateDispatch(benchmark::State& state) {
    host::Engine engine({});
    for (int i = 0; i < kComponents; ++i) engine.createObject("o").addComponent<Spinner>();
    engine.frame(0); // start them
    for (auto _ : state) engine.frame(0);
    // The counter is calls per second turned upside down, so it comes out in seconds per call: 100
    // iterations lasting 2 ms make 1,000,000 calls, or 2e-9.
    state.counters["ns_per_call"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kComponents,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EngineUpdateDispatch);

// The same component objects, called through a bare vector of base pointers: what the engine's
// dispatch costs on top of the virtual calls themselves.
void BM_PlainVirtualLoopSameObjects(benchmark::State& state) {
    host::Engine engine({});
    // These pointers own nothing; the engine above has to outlive the loop, though its frame() is
    // not run here.
    std::vector<host::Component*> objects;
    for (int i = 0; i < kComponents; ++i) objects.push_back(engine.createObject("o").addComponent<Spinner>());
    for (auto _ : state) {
        for (host::Component* c : objects) c->update();
        // Makes the compiler treat the tick counts as observed after every pass, so it cannot
        // merge the increments of several passes.
        benchmark::ClobberMemory();
    }
    state.counters["ns_per_call"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kComponents,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainVirtualLoopSameObjects);

void BM_BackgroundLoadLongestFrame(benchmark::State& state) {
    testing_support::TestContent content;
    std::string scene = R"({"objects": [)";
    for (int i = 0; i < 5000; ++i)
        scene += std::string(i ? "," : "") + R"({"name": "o)" + std::to_string(i) +
                 R"(", "position": [1, 2, 3], "components": [{"type": "Spinner", "fields": {"angle": 1.5, "label": "x"}}]})";
    content.scene("big", scene + "]}");
    content.scene("small", R"({"objects": []})");
    content.buildList({"small", "big"});
    // The scene text names its components "Spinner", so the class is registered under that name
    // before the load begins.
    host::ClassRegistry::instance().add<Spinner>("Spinner");
    double longest = 0;
    int frames = 0;
    for (auto _ : state) {
        host::Engine engine({content.root().string(), nullptr});
        engine.scenes().setDeterministic(false);
        engine.scenes().loadSceneNow("small");
        auto load = engine.scenes().loadSceneAsync("big");
        while (!load->isDone()) {
            // The clock covers one engine frame at a time, and those frames run until the load
            // reports that it is done.
            const auto t0 = std::chrono::steady_clock::now();
            engine.frame(1.0f / 60);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            longest = std::max(longest, ms);
            ++frames;
        }
    }
    // The maximum is kept across all three iterations, while the frame count is averaged over
    // them.
    state.counters["longest_frame_ms"] = longest;
    state.counters["frames_per_load"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BackgroundLoadLongestFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
