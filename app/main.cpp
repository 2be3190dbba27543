// truckgame: the game's executable. Parses the command line, opens the saved-data store, registers
// every component class and runs the frame loop: in a window (app/WindowLoop.cpp) or headless
// (fixed frame delta, no waiting).
#include "app/Options.h"
#include "app/RegisterAll.h"
#include "app/WindowLoop.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneManager.h"
#include "host/prefs/PrefsStore.h"

#include <cstdio>
#include <memory>
#include <string>

int main(int argc, char** argv) {
    app::Options options;
    if (auto exitCode = app::parseOptions(argc, argv, options)) return *exitCode;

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

    std::unique_ptr<app::WindowedRun> windowed;
    if (!options.headless || !options.screenshot.empty()) windowed = app::WindowedRun::open(options, engine);

    const std::string first = options.scene.empty() ? engine.scenes().nameAt(0) : options.scene;
    if (first.empty() || !engine.scenes().loadSceneNow(first)) {
        std::fprintf(
            stderr,
            "truckgame: cannot start: scene \"%s\" could not be loaded from %s (see the error above)\n",
            first.c_str(), options.contentRoot.c_str());
        return 1;
    }

    if (windowed) return windowed->run();

    const float delta = 1.0f / 60.0f;
    long long frames = 0;
    while (!engine.quitRequested()) {
        if (options.frames >= 0 && frames >= options.frames) break;
        if (options.seconds >= 0 && static_cast<double>(frames) * delta >= options.seconds - 1e-9) break;
        engine.frame(delta);
        ++frames;
    }
    host::logInfo("stopped after " + std::to_string(frames) + " frames in scene \"" +
                  engine.scenes().activeSceneName() + "\"");
    return 0;
}
