#pragma once
// An offscreen window for rendering tests: SDL's offscreen video driver needs no X server, and
// DISPLAY is cleared so nothing can reach one by accident.
#include "host/render/Renderer.h"
#include "host/render/Window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace render_test {

struct Offscreen {
    std::unique_ptr<host::Window> window;
    std::unique_ptr<host::Renderer> renderer;
    std::string error;

    explicit Offscreen(glm::ivec2 size = {320, 180}) {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        host::WindowConfig config;
        config.size = size;
        config.offscreen = true;
        config.vsync = false;
        window = host::Window::open(config, &error);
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
