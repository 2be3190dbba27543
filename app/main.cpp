// truckgame: the game's executable. Parses the command line, opens the saved-data store, registers
// every component class, sets up the engine's modules and runs the frame loop: in a window
// (app/WindowLoop.cpp) or headless (fixed frame delta, no waiting), with an optional play script,
// recording, replay or automatic driver.
#include "app/Autopilot.h"
#include "app/DirectLevel.h"
#include "app/GameScriptHost.h"
#include "app/Options.h"
#include "app/RegisterAll.h"
#include "app/Replay.h"
#include "app/ScriptRunner.h"
#include "app/WindowLoop.h"
#include "game/progress/PlayerPositionManager.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/TimeManager.h"
#include "host/ads/AdSandbox.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneManager.h"
#include "host/device/Device.h"
#include "host/prefs/PrefsStore.h"
#include "host/vehicle/VehicleSettings.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace {

constexpr float kHeadlessDelta = 1.0f / 60.0f;
/// An automatic run whose level never ends is stopped after this much game time.
constexpr double kAutopilotLimitSeconds = 30 * 60;

host::AdSandboxConfig adsFor(const app::Options& options) {
    host::AdSandboxConfig config;
    const float fill = options.ads == "fill" ? 1.0f : 0.0f;
    // "none": no network answers at all; "nofill": answers come after the usual delay, empty.
    const float delay = options.ads == "none" ? 0.0f : 0.5f;
    for (host::AdFill* f : {&config.primary, &config.video, &config.audience})
        *f = {delay, fill};
    if (options.seed) config.seed = options.seed;
    // Nobody closes a full-screen advert in a run without a person.
    if (options.headless || options.autopilot || !options.script.empty() || !options.replay.empty())
        config.autoCloseSeconds = 1.0f;
    return config;
}

/// Everything that drives a run besides the player: script, replay, autopilot; and its end.
struct Drivers {
    std::unique_ptr<app::GameScriptHost> scriptHost;
    std::unique_ptr<app::ScriptRunner> script;
    app::ReplayPlayer* replay = nullptr;
    std::unique_ptr<app::Autopilot> pilot;
    int cashAtStart = 0;
    app::WindowedRun* window = nullptr;
    std::string endScreenshot; ///< a picture of how the level ended (the end menu)
    bool stopAfterFrame = false;
    std::optional<int> exitCode;

    /// Before each frame; false ends the run.
    bool beforeFrame(host::Engine& engine, float& delta) {
        if (stopAfterFrame || exitCode) return false;
        if (replay) {
            const auto recorded = replay->nextDelta();
            if (!recorded) return false;
            delta = *recorded;
        }
        if (script) {
            switch (script->beforeFrame()) {
            case app::ScriptRunner::Status::Running:
                break;
            case app::ScriptRunner::Status::Finished:
                // Its last frame runs; an automatic driver, if any, plays on to the level's end.
                script.reset();
                stopAfterFrame = !pilot;
                break;
            case app::ScriptRunner::Status::Quit:
                exitCode = 0;
                return false;
            case app::ScriptRunner::Status::Failed:
                std::fprintf(stderr, "truckgame: script failed: %s\n", script->failure().c_str());
                exitCode = 1;
                return false;
            }
        }
        if (pilot) {
            pilot->beforeFrame();
            const app::LevelOutcome outcome = app::levelOutcome();
            if (outcome != app::LevelOutcome::Playing) return finish(engine, outcome);
            if (engine.time().time > kAutopilotLimitSeconds)
                return finish(engine, app::LevelOutcome::Playing);
        }
        return true;
    }

    bool finish(host::Engine& engine, app::LevelOutcome outcome) {
        const int cash = PrefKeys::get(engine.prefs(), PrefKeys::PLAYER_CASH);
        std::printf("level %d %s: cash %+d, %.1f s left (%s)\n", PlayerPositionManager::currentLevel + 1,
                    outcome == app::LevelOutcome::Playing ? "did not end" : app::describe(outcome),
                    cash - cashAtStart, static_cast<double>(TimeManager::maxTime), pilot->progress().c_str());
        std::fflush(stdout);
        exitCode = outcome == app::LevelOutcome::Completed ? 0 : 3;
        if (window && !endScreenshot.empty()) {
            std::string why;
            if (window->screenshot(endScreenshot, why))
                std::printf("screenshot of the end: %s\n", endScreenshot.c_str());
            else
                std::fprintf(stderr, "truckgame: screenshot %s: %s\n", endScreenshot.c_str(), why.c_str());
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv) {
    app::Options options;
    if (auto exitCode = app::parseOptions(argc, argv, options)) return *exitCode;

    // A bad script or replay is refused before anything starts.
    std::optional<app::Script> script;
    if (!options.script.empty()) {
        auto parsed = app::parseScriptFile(options.script);
        if (!parsed.script) {
            std::fprintf(stderr, "truckgame: %s\n", parsed.error.c_str());
            return 2;
        }
        script = std::move(parsed.script);
    }
    std::optional<std::vector<app::ReplayFrame>> replayFrames;
    if (!options.replay.empty()) {
        auto read = app::readReplay(options.replay);
        if (!read.frames) {
            std::fprintf(stderr, "truckgame: %s\n", read.error.c_str());
            return 2;
        }
        replayFrames = std::move(read.frames);
    }

    std::string error;
    auto prefs = host::PrefsStore::openFile(options.prefsPath, &error);
    if (!prefs) {
        // Running on without the store would silently lose the player's progress.
        std::fprintf(stderr, "truckgame: cannot open the saved-data store: %s\n", error.c_str());
        return 1;
    }

    app::registerAllClasses();
    host::Engine engine({options.contentRoot, prefs.get()});
    engine.scenes().setDeterministic(true);

    // Modules before the first scene, in the order their frame hooks must run.
    host::VehicleSettings::of(engine); // with the physics world
    std::unique_ptr<app::WindowedRun> windowed;
    if (!options.headless || !options.screenshot.empty()) windowed = app::WindowedRun::open(options, engine);
    host::Device& device = host::Device::of(engine); // after the window's input, which reports the back key
    if (options.online)
        device.setReachabilityOverride(*options.online
                                           ? host::NetworkReachability::ReachableViaLocalAreaNetwork
                                           : host::NetworkReachability::NotReachable);
    if (options.seed) device.seedRandom(options.seed);
    host::AdSandbox::install(engine, adsFor(options), windowed != nullptr);

    Drivers drivers;
    drivers.window = windowed.get();
    // An automatic run pictures how the level ended, unless a moment was asked for with --at.
    if (windowed && options.autopilot && !options.screenshot.empty() && options.screenshotAt == 0) {
        drivers.endScreenshot = options.screenshot;
        options.screenshot.clear(); // the window loop takes no picture of its own then
    }
    if (!options.record.empty()) {
        auto recorder = app::ReplayRecorder::open(engine, options.record, error);
        if (!recorder) {
            std::fprintf(stderr, "truckgame: %s\n", error.c_str());
            return 1;
        }
        engine.addModule(std::move(recorder));
    }
    if (replayFrames)
        drivers.replay = &engine.addModule(std::make_unique<app::ReplayPlayer>(engine, *replayFrames));

    bool started;
    if (options.level) {
        started = app::startLevelDirectly(engine, options.level);
    } else {
        const std::string first = options.scene.empty() ? engine.scenes().nameAt(0) : options.scene;
        started = !first.empty() && engine.scenes().loadSceneNow(first);
    }
    if (!started) {
        std::fprintf(stderr, "truckgame: cannot start from the content in %s (see the error above)\n",
                     options.contentRoot.c_str());
        return 1;
    }

    drivers.cashAtStart = PrefKeys::get(*prefs, PrefKeys::PLAYER_CASH);
    if (script) {
        drivers.scriptHost = std::make_unique<app::GameScriptHost>(
            engine, windowed ? std::function<bool(const std::string&, std::string&)>(
                                   [&](const std::string& f, std::string& why) {
                                       return windowed->screenshot(f, why);
                                   })
                             : nullptr);
        const float delta = windowed ? 1.0f / 60.0f : kHeadlessDelta;
        drivers.script = std::make_unique<app::ScriptRunner>(*script, *drivers.scriptHost, engine, delta);
    }
    if (options.autopilot)
        drivers.pilot = std::make_unique<app::Autopilot>(
            engine, [] { return PlayerPositionManager::currentLevel; }, kHeadlessDelta);

    auto hook = [&](float& delta) { return drivers.beforeFrame(engine, delta); };
    if (windowed) {
        const int code = windowed->run(hook);
        return drivers.exitCode.value_or(code);
    }

    long long frames = 0;
    while (!engine.quitRequested()) {
        if (options.frames >= 0 && frames >= options.frames) break;
        if (options.seconds >= 0 && static_cast<double>(frames) * kHeadlessDelta >= options.seconds - 1e-9)
            break;
        float delta = kHeadlessDelta;
        if (!hook(delta)) break;
        engine.frame(delta);
        ++frames;
    }
    host::logInfo("stopped after " + std::to_string(frames) + " frames in scene \"" +
                  engine.scenes().activeSceneName() + "\"");
    return drivers.exitCode.value_or(0);
}
