#pragma once
// The windowed run: an SDL2 window with the renderer, the input pump, the sound device and the
// real clock. With no display server it says so and leaves the run to the headless loop, except
// for a screenshot, which it renders offscreen (SDL's offscreen driver, fixed frame delta).
#include "app/Options.h"

#include <functional>
#include <memory>
#include <string>

namespace host {
class Engine;
class EventPump;
class InputModule;
class RenderModule;
class Window;
} // namespace host

namespace app {

class WindowedRun {
public:
    /// Opens the window and adds the render, input and audio modules to `engine`; do it before
    /// the first scene loads, so the scene's sounds go to the sound device. nullptr when there
    /// is no window to be had (one line on stderr says why): run headless then.
    static std::unique_ptr<WindowedRun> open(const Options& options, host::Engine& engine);
    ~WindowedRun();

    /// Runs frames until the player quits or a limit of the options is reached; the exit code.
    /// `beforeFrame` (a play script, a replay) runs before each frame, may set the frame's delta
    /// (a replay's recorded one) and stops the run by returning false.
    int run(const std::function<bool(float& delta)>& beforeFrame = {});
    /// Draws the current state and writes it as a PNG now (a script's screenshot command).
    bool screenshot(const std::string& file, std::string& why);

private:
    WindowedRun(const Options& options, host::Engine& engine);

    const Options& m_options;
    host::Engine& m_engine;
    host::Window* m_window = nullptr;       ///< owned by the render module
    host::RenderModule* m_render = nullptr; ///< owned by the engine
    host::InputModule* m_input = nullptr;   ///< owned by the engine
    std::unique_ptr<host::EventPump> m_pump;
    bool m_fixedDelta = false;
};

} // namespace app
