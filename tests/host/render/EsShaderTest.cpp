// The shaders build as GLSL ES 3.00 too, in an OpenGL ES 3.0 context, so a phone build can use
// them as they are. A program of its own: one process, one kind of context.
#include "host/render/Renderer.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(EsShaders, EveryProgramBuildsInAnOpenGlEs30Context) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("es", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_TRUE(window) << SDL_GetError();
    SDL_GLContext context = SDL_GL_CreateContext(window);
    ASSERT_TRUE(context) << SDL_GetError();
    const std::string version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    ASSERT_EQ(version.rfind("OpenGL ES 3", 0), 0u) << version;
    for (const host::ShaderProgramSource& p : host::shaderPrograms())
        EXPECT_EQ(host::Renderer::checkShaderProgram(p, host::ShaderDialect::Es300), "") << p.name;
    // The context and video stay up to the end of the process: Mesa leaks on tearing them down.
}

} // namespace
