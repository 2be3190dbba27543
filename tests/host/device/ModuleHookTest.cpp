// Device::of may add the Device module on first use, even from inside another module's frame
// hook, while the engine walks its module list.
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

TEST(ModuleHooks, AModuleAddedFromAModuleHookLeavesTheFrameSound) {
    testing_support::TestContent content;
    host::Engine engine{{content.root().string(), nullptr}};
    engine.addModule(std::make_unique<AsksForTheDevice>(engine));
    engine.addModule(std::make_unique<AnotherModule>());
    engine.frame(1.0f / 60);
    EXPECT_NE(engine.module<host::Device>(), nullptr);
}

} // namespace
