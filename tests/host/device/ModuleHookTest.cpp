// Device::of may add the Device module on first use. Doing that from inside another module's
// frame hook grows the engine's module list while the engine walks it, and the walk then reads
// freed memory (AddressSanitizer: heap-use-after-free in Engine::frame). Disabled until the
// engine walks its modules in a way that survives additions; run it with
// --gtest_also_run_disabled_tests.
#include "host/core/Engine.h"
#include "host/device/Device.h"
#include "tests/support/TestContent.h"

#include <gtest/gtest.h>

namespace {

struct AsksForTheDevice : host::EngineModule {
    explicit AsksForTheDevice(host::Engine& e) : engine(e) {}
    void lateFrame() override { host::Device::of(engine); }
    host::Engine& engine;
};

struct AnotherModule : host::EngineModule {};

TEST(ModuleHooks, DISABLED_AModuleAddedFromAModuleHookLeavesTheFrameSound) {
    testing_support::TestContent content;
    host::Engine engine{{content.root().string(), nullptr}};
    engine.addModule(std::make_unique<AsksForTheDevice>(engine));
    engine.addModule(std::make_unique<AnotherModule>());
    engine.frame(1.0f / 60);
    EXPECT_NE(engine.module<host::Device>(), nullptr);
}

} // namespace
