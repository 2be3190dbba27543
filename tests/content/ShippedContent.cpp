/*
 * Runs tests against the real content folder through a live engine. The constructor registers the
 * component classes before a test can load a scene, then adds the device module to the engine,
 * which already exists as a member. The helpers look up objects, press buttons and step frames
 * until a scene change lands.
 */
#include "tests/content/ShippedContent.h"

#include "app/RegisterAll.h"
#include "host/core/SceneManager.h"
#include "host/core/SceneObject.h"
#include "host/device/Device.h"
#include "host/ui/Button.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace content_test {

std::string contentRoot() {
    return TRUCKGAME_CONTENT_DIR;
}

std::vector<std::string> buildList() {
    std::ifstream in(contentRoot() + "/build.json");
    // With exceptions off, a missing or malformed file parses to a discarded value, which fails
    // is_object and gives an empty list.
    const nlohmann::json list = nlohmann::json::parse(in, nullptr, false);
    if (!list.is_object() || !list.contains("scenes")) return {};
    return list["scenes"].get<std::vector<std::string>>();
}

void registerEverything() {
    static const bool once = [] {
        app::registerAllClasses();
        return true;
    }();
    (void)once;
}

std::string warningsAndErrors(const host::LogCapture& capture) {
    std::string out;
    for (const auto& line : capture.lines())
        if (line.level >= host::LogLevel::Warning) out += line.text + "\n";
    return out;
}

ShippedContent::ShippedContent() {
    registerEverything();
    host::DeviceConfig device;
    device.applicationIdentifier = "com.truckgame.app";
    device.reachabilityOverride = host::NetworkReachability::NotReachable;
    device.urlOpener = "true";
    device.randomSeed = 7;
    engine.addModule(std::make_unique<host::Device>(engine, device));
}

host::SceneObject* ShippedContent::find(const std::string& path) {
    host::SceneObject* o = engine.findPath(path);
    if (!o) ADD_FAILURE() << "no object '" << path << "' in scene " << engine.scenes().activeSceneName();
    return o;
}

void ShippedContent::click(const std::string& path) {
    host::SceneObject* o = engine.findPath(path);
    host::Button* b = o ? o->getComponent<host::Button>() : nullptr;
    // A fatal assertion only leaves click, so the calling test carries on after a missing button.
    ASSERT_NE(b, nullptr) << "no button '" << path << "' in scene " << engine.scenes().activeSceneName();
    EXPECT_TRUE(b->click()) << "'" << path << "' is not usable (hidden, disabled or not interactable)";
}

// The name is checked before each frame, so a scene already running costs none; the final check
// catches a change made by the last frame.
bool ShippedContent::runUntilScene(const std::string& name, float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) {
        if (engine.scenes().activeSceneName() == name) return true;
        engine.frame(1.0f / 60);
    }
    return engine.scenes().activeSceneName() == name;
}

} // namespace content_test
