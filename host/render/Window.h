#pragma once
// The game's window: an SDL2 window with an OpenGL 3.3 core context (functions through libepoxy).
// Without an X or Wayland display the window can still be made under SDL's offscreen video
// driver, which renders into a pbuffer: screenshots and tests need no X server.
#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace host {

struct WindowConfig {
    std::string title = "truckgame";
    glm::ivec2 size{1280, 720};
    bool fullscreen = false; ///< borderless, at the desktop's size
    bool vsync = true;
    /// Use SDL's offscreen video driver (no display server); the window is never shown.
    bool offscreen = false;
};

class Window {
public:
    /// Opens the window and makes its context current. nullptr, with `error` saying why, when
    /// no video driver, window or GL 3.3 context can be had.
    static std::unique_ptr<Window> open(const WindowConfig& config, std::string* error = nullptr);
    /// True when $DISPLAY or $WAYLAND_DISPLAY names a display server to open a window on.
    static bool displayAvailable();

    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Size of the GL framebuffer in pixels (can differ from the window size on high-DPI screens).
    glm::ivec2 drawableSize() const;
    void swap();
    void setFullscreen(bool on);
    bool fullscreen() const { return m_fullscreen; }
    bool offscreen() const { return m_offscreen; }
    /// The SDL_Window*, for the input pump; opaque so headers stay free of SDL.
    void* nativeHandle() const { return m_window; }
    /// The GL_RENDERER string, e.g. "llvmpipe (LLVM 15.0.6, 256 bits)".
    const std::string& rendererName() const { return m_rendererName; }

private:
    Window() = default;
    void* m_window = nullptr;
    void* m_context = nullptr;
    bool m_fullscreen = false;
    bool m_offscreen = false;
    std::string m_rendererName;
};

} // namespace host
