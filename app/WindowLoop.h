#pragma once
// The windowed run: an SDL2 window with the renderer, the input pump and the real clock. With
// no display server it says so and leaves the run to the headless loop, except for a
// screenshot, which it renders offscreen (SDL's offscreen driver, fixed frame delta).
#include "app/Options.h"

#include <optional>

namespace host {
class Engine;
}

namespace app {

/// Runs frames until the player quits or a limit of `options` is reached; the exit code, or
/// nullopt when no window could be had and the caller should run headless instead.
std::optional<int> runWindowed(const Options& options, host::Engine& engine);

} // namespace app
