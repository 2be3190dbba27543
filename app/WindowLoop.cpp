#include "app/WindowLoop.h"

#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/device/Device.h"
#include "host/input/EventPump.h"
#include "host/input/InputModule.h"
#include "host/render/RenderModule.h"
#include "host/render/Window.h"

#include <SDL.h>
#include <algorithm>
#include <cstdio>

namespace app {

std::optional<int> runWindowed(const Options& options, host::Engine& engine) {
    const bool wantShot = !options.screenshot.empty();
    const bool display = !options.headless && host::Window::displayAvailable();
    if (!display && !wantShot) {
        if (!options.headless)
            std::fprintf(
                stderr,
                "truckgame: no display (neither DISPLAY nor WAYLAND_DISPLAY is set): running headless\n");
        return std::nullopt;
    }
    host::WindowConfig config;
    config.size = {options.width, options.height};
    config.fullscreen = options.fullscreen;
    config.offscreen = !display;
    std::string error;
    auto window = host::Window::open(config, &error);
    if (!window) {
        std::fprintf(stderr, "truckgame: no window (%s): running headless\n", error.c_str());
        return std::nullopt;
    }
    host::Window& win = *window;
    auto render = host::RenderModule::create(engine, std::move(window), {}, &error);
    if (!render) {
        std::fprintf(stderr, "truckgame: cannot draw in the window: %s\n", error.c_str());
        return 1;
    }
    host::RenderModule& renderer = engine.addModule(std::move(render));

    std::string bindingsError;
    auto bindings = host::InputBindings::loadOrCreate(host::InputBindings::defaultPath(), &bindingsError);
    if (!bindingsError.empty()) host::logError(bindingsError + "; the default controls are used");
    host::InputModule& input =
        engine.addModule(std::make_unique<host::InputModule>(engine, std::move(bindings)));
    host::EventPump pump;

    auto screenChanged = [&](glm::ivec2 size) {
        host::Device::of(engine).setScreen(size.x, size.y, size.x, 1);
        input.state().setWindowSize(glm::vec2(size));
    };
    screenChanged(win.drawableSize());

    // Offscreen runs are for pictures and tests: a fixed delta makes them repeatable.
    const bool fixedDelta = config.offscreen;
    const float fixedStep = 1.0f / 60.0f;
    bool shotRequested = false, shotDone = false, shotOk = true;
    long long frames = 0;
    double elapsed = 0;
    Uint64 last = SDL_GetPerformanceCounter();
    while (!engine.quitRequested() && !shotDone) {
        if (options.frames >= 0 && frames >= options.frames) break;
        if (options.seconds >= 0 && elapsed >= options.seconds - 1e-9) break;
        const host::WindowEvents events = pump.pump(input.state(), win.nativeHandle());
        if (events.quit) break;
        if (events.toggleFullscreen) win.setFullscreen(!win.fullscreen());
        if (events.resized) screenChanged(*events.resized);

        const Uint64 now = SDL_GetPerformanceCounter();
        const float real = static_cast<float>(static_cast<double>(now - last) /
                                              static_cast<double>(SDL_GetPerformanceFrequency()));
        last = now;
        const float delta = fixedDelta || frames == 0 ? fixedStep : std::clamp(real, 1e-4f, 0.25f);
        if (wantShot && !shotRequested && elapsed + delta >= options.screenshotAt - 1e-9) {
            shotRequested = true;
            renderer.requestScreenshot(options.screenshot, [&](bool ok, const std::string&) {
                shotDone = true;
                shotOk = ok;
            });
        }
        engine.frame(delta);
        elapsed += delta;
        ++frames;
    }
    host::logInfo("stopped after " + std::to_string(frames) + " frames");
    return shotOk ? 0 : 1;
}

} // namespace app
