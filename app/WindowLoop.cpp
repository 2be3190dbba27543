/*
 * Opens a window, or an offscreen surface when only a picture is wanted, hooks drawing, input and
 * sound into the engine, then drives the engine frame by frame. Each turn of the loop pumps
 * events, chooses the time step, lets the caller's hook change it or stop the run, and only then
 * runs the frame. The modules belong to the engine and are reached here through plain pointers, so
 * the engine must outlive this object's use.
 */
#include "app/WindowLoop.h"

#include "host/audio/AudioBackend.h"
#include "host/audio/AudioSystem.h"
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

// The options are kept by reference, not copied: main clears the screenshot name after open(), and
// run() sees that change. They must outlive this object.
WindowedRun::WindowedRun(const Options& options, host::Engine& engine)
    : m_options(options), m_engine(engine) {}

// Defined here because destroying the unique_ptr needs the full EventPump type, which the header
// only forward-declares.
WindowedRun::~WindowedRun() = default;

std::unique_ptr<WindowedRun> WindowedRun::open(const Options& options, host::Engine& engine) {
    const bool wantShot = !options.screenshot.empty();
    // A picture can do without a display: with --headless or no display server, asking for one
    // selects offscreen drawing, while asking for none returns nullptr below.
    const bool display = !options.headless && host::Window::displayAvailable();
    if (!display && !wantShot) {
        if (!options.headless)
            std::fprintf(
                stderr,
                "truckgame: no display (neither DISPLAY nor WAYLAND_DISPLAY is set): running headless\n");
        return nullptr;
    }
    host::WindowConfig config;
    config.size = {options.width, options.height};
    config.fullscreen = options.fullscreen;
    config.offscreen = !display;
    std::string error;
    auto window = host::Window::open(config, &error);
    if (!window) {
        std::fprintf(stderr, "truckgame: no window (%s): running headless\n", error.c_str());
        return nullptr;
    }
    std::unique_ptr<WindowedRun> run(new WindowedRun(options, engine));
    // Taken before the window is moved into the render module, which owns it from then on.
    run->m_window = window.get();
    auto render = host::RenderModule::create(engine, std::move(window), {}, &error);
    if (!render) {
        std::fprintf(stderr, "truckgame: cannot draw in the window (%s): running headless\n", error.c_str());
        return nullptr;
    }
    run->m_render = &engine.addModule(std::move(render));

    std::string bindingsError;
    auto bindings = host::InputBindings::loadOrCreate(host::InputBindings::defaultPath(), &bindingsError);
    if (!bindingsError.empty()) host::logError(bindingsError + "; the default controls are used");
    run->m_input = &engine.addModule(std::make_unique<host::InputModule>(engine, std::move(bindings)));
    run->m_pump = std::make_unique<host::EventPump>();
    // Added after the input module, so the back key it reports is seen in the same frame.
    const glm::ivec2 size = run->m_window->drawableSize();
    host::Device::of(engine).setScreen(size.x, size.y, size.x, 1);
    run->m_input->state().setWindowSize(glm::vec2(size));
    // A person hears the game; an offscreen picture needs no sound.
    if (display && !engine.module<host::AudioSystem>())
        engine.addModule(std::make_unique<host::AudioSystem>(host::openMixerAudioBackend()));
    // Offscreen runs are for pictures and tests: a fixed delta makes them repeatable.
    run->m_fixedDelta = config.offscreen;
    return run;
}

bool WindowedRun::screenshot(const std::string& file, std::string& why) {
    // Draws first because a script asks for this before the engine's next frame, and the picture
    // should show what its earlier commands changed.
    m_render->draw();
    return m_render->renderer().writePng(file, &why);
}

int WindowedRun::run(const std::function<bool(float& delta)>& beforeFrame) {
    const float fixedStep = 1.0f / 60.0f;
    const bool wantShot = !m_options.screenshot.empty();
    // shotOk starts true so that a run with no picture to take returns 0.
    bool shotRequested = false, shotDone = false, shotOk = true;
    long long frames = 0;
    double elapsed = 0;
    Uint64 last = SDL_GetPerformanceCounter();
    while (!m_engine.quitRequested() && !shotDone) {
        // A negative limit means no limit; 0 stops before the first frame.
        if (m_options.frames >= 0 && frames >= m_options.frames) break;
        // The slack absorbs rounding in the summed deltas. At the fixed step, a limit of 1 second
        // runs 60 frames.
        if (m_options.seconds >= 0 && elapsed >= m_options.seconds - 1e-9) break;
        const host::WindowEvents events = m_pump->pump(m_input->state(), m_window->nativeHandle());
        if (events.quit) break;
        if (events.toggleFullscreen) m_window->setFullscreen(!m_window->fullscreen());
        if (events.resized)
            host::Device::of(m_engine).setScreen(events.resized->x, events.resized->y, events.resized->x, 1);

        const Uint64 now = SDL_GetPerformanceCounter();
        const double real =
            static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency());
        last = now;
        // The first frame has no earlier one to measure from, so it takes the fixed step. After
        // that a 3 s stall advances the game by only 0.25 s, and the lower bound keeps the step
        // above zero.
        float delta =
            m_fixedDelta || frames == 0 ? fixedStep : std::clamp(static_cast<float>(real), 1e-4f, 0.25f);
        // Comes before the screenshot test and the frame because the hook may replace delta, as a
        // replay does. On false this frame is not run.
        if (beforeFrame && !beforeFrame(delta)) break;
        // Picks the frame that reaches the wanted moment: for 1 s at the fixed step that is the
        // 60th, and for 0 the first. shotRequested keeps the request from being repeated while
        // shotDone is still false.
        if (wantShot && !shotRequested && elapsed + delta >= m_options.screenshotAt - 1e-9) {
            shotRequested = true;
            m_render->requestScreenshot(m_options.screenshot, [&](bool ok, const std::string&) {
                shotDone = true;
                shotOk = ok;
            });
        }
        m_engine.frame(delta);
        elapsed += delta;
        ++frames;
        // Where the swap does not wait for the display (a virtual X server, a driver that refuses
        // vsync), frames are held to 120 a second rather than spinning the processor.
        if (!m_fixedDelta) {
            // Measured from after the event pump, so the hook and the frame both count. A frame
            // that took 3 ms sleeps 5 ms, the remaining 5.33 cut to whole milliseconds.
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) /
                                 static_cast<double>(SDL_GetPerformanceFrequency());
            if (spent < 1.0 / 120) SDL_Delay(static_cast<Uint32>((1.0 / 120 - spent) * 1000));
        }
    }
    host::logInfo("stopped after " + std::to_string(frames) + " frames");
    // Reports only whether the picture was written; main prefers the exit code of a script or
    // automatic driver when there is one.
    return shotOk ? 0 : 1;
}

} // namespace app
