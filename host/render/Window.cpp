/*
 * Brings up SDL video, then a window, then an OpenGL context, recording each in the Window object
 * as soon as it exists. A failure at any step therefore only has to drop the object, and the
 * destructor undoes whatever was reached. The remaining methods pass the stored handles back to
 * SDL.
 */
#include "host/render/Window.h"

#include <SDL.h>
#include <cstdlib>
#include <epoxy/gl.h>

namespace host {

namespace {

// Reads SDL's error text at once, so it must run before the half-built Window is destroyed: the
// destructor's own SDL calls could replace the message. A null `error` drops the text.
bool fail(std::string* error, std::string what) {
    if (error) *error = std::move(what) + ": " + SDL_GetError();
    return false;
}

} // namespace

bool Window::displayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return (x && *x) || (wayland && *wayland);
}

std::unique_ptr<Window> Window::open(const WindowConfig& config, std::string* error) {
    // The hint only counts when video starts, so it is set before every init; SDL keeps video
    // running (reference-counted) while any window of ours lives.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, config.offscreen ? "offscreen" : "");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        fail(error, "cannot start SDL video");
        return nullptr;
    }
    // Created only after video has started, because the destructor stops video unconditionally:
    // each object must pair with one successful init. The constructor is private, which rules out
    // std::make_unique.
    std::unique_ptr<Window> w(new Window());
    w->m_offscreen = config.offscreen;
    // These attributes must be set before SDL_CreateWindow, since the window's pixel format is
    // chosen from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.offscreen) flags |= SDL_WINDOW_HIDDEN;
    SDL_Window* window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, config.size.x, config.size.y, flags);
    if (!window) {
        fail(error, "cannot create a window");
        return nullptr; // the destructor stops video again
    }
    w->m_window = window;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        fail(error, "cannot create an OpenGL 3.3 core context");
        return nullptr; // the destructor closes the window and video
    }
    w->m_context = context;
    SDL_GL_MakeCurrent(window, context);
    // Offscreen pbuffers have no swap control; a refused interval is not an error.
    SDL_GL_SetSwapInterval(config.vsync ? 1 : 0);
    // m_offscreen is already set, so an offscreen window ignores this request. A refused switch
    // leaves the window as it was and open still succeeds.
    if (config.fullscreen) w->setFullscreen(true);
    // Needs the context to be current; a null result is skipped because a std::string cannot be
    // assigned from a null pointer.
    if (const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER))) w->m_rendererName = name;
    return w;
}

Window::~Window() {
    // Released in reverse order of creation, with null checks for an open that stopped part way.
    if (m_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_context));
    if (m_window) SDL_DestroyWindow(static_cast<SDL_Window*>(m_window));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(m_window), &w, &h);
    return {w, h};
}

void Window::swap() {
    SDL_GL_SwapWindow(static_cast<SDL_Window*>(m_window));
}

void Window::setFullscreen(bool on) {
    if (m_offscreen) return;
    // The flag changes only when SDL accepts the switch, so fullscreen() keeps reporting the last
    // mode that took effect.
    if (SDL_SetWindowFullscreen(static_cast<SDL_Window*>(m_window), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) ==
        0)
        m_fullscreen = on;
}

} // namespace host
