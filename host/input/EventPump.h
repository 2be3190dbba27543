#pragma once
// Drains SDL's event queue into an InputState once per frame: keys (repeats ignored), the
// left mouse button and touch fingers as pointers, the first game controller, the first
// accelerometer, and the window events the loop acts on.
#include "host/input/InputState.h"

#include <glm/glm.hpp>

#include <optional>

namespace host {

struct WindowEvents {
    bool quit = false;
    bool toggleFullscreen = false;     ///< F11
    std::optional<glm::ivec2> resized; ///< new drawable size in pixels
};

class EventPump {
public:
    /// Starts SDL's controller and sensor subsystems (video must be running for window events).
    EventPump();
    ~EventPump();
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;

    /// `window` is the SDL_Window* (Window::nativeHandle) whose size maps pointer positions to
    /// drawable pixels; null when there is none.
    WindowEvents pump(InputState& state, void* window);

private:
    void* m_controller = nullptr;
    void* m_accelerometer = nullptr;
};

} // namespace host
