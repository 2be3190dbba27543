#pragma once
// An offscreen window for rendering tests: SDL's offscreen video driver needs no X server, and
// DISPLAY is cleared so nothing can reach one by accident.
#include "host/render/Renderer.h"
#include "host/render/Window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace render_test {

/// The one offscreen 1280x720 window of the test run. It is never closed: Mesa leaks a little
/// on every context it tears down after drawing, which the leak checker would lay at our door.
inline host::Window* sharedWindow(std::string* error = nullptr) {
    static host::Window* window = [&] {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        host::WindowConfig config;
        config.offscreen = true;
        config.vsync = false;
        return host::Window::open(config, error).release();
    }();
    return window;
}

/// A renderer in the shared window.
struct Offscreen {
    host::Window* window = nullptr;
    std::unique_ptr<host::Renderer> renderer;
    std::string error;

    Offscreen() {
        window = sharedWindow(&error);
        if (window) renderer = host::Renderer::create(&error);
    }
    bool ok() const { return renderer != nullptr; }
};

/// Pixel (x, y) from the top left of an RGB8 image `width` pixels wide.
inline glm::ivec3 pixel(const std::vector<std::uint8_t>& rgb, int width, int x, int y) {
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
}

} // namespace render_test
