// Frame cost on Mesa's software renderer at 1280x720 (SDL's offscreen driver, vsync off): a
// cleared frame, a level-sized scene at the default quality (and with shadows), the UI alone;
// then start-up to the first menu frame against a bare SDL2 window with a GL context.
// Every frame ends in glFinish so the rasteriser's work is inside the measured time.
#include "host/anim/Camera.h"
#include "host/anim/Material.h"
#include "host/anim/MeshRenderer.h"
#include "host/anim/ParticleSystem.h"
#include "host/anim/RegisterAnim.h"
#include "host/core/Engine.h"
#include "host/core/SceneManager.h"
#include "host/core/SceneObject.h"
#include "host/device/Device.h"
#include "host/input/InputModule.h"
#include "host/prefs/PrefsStore.h"
#include "host/render/Light.h"
#include "host/render/MapView.h"
#include "host/render/RegisterRender.h"
#include "host/render/RenderModule.h"
#include "host/render/Window.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "host/ui/UiRect.h"
#include "tests/host/input/MenuFixture.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <memory>

namespace {

// Unsetting the display variables affects the whole process, so no later window finds a desktop
// session through them. With vsync off, a swap does not wait for a screen refresh and the measured
// time is not rounded up to one.
host::WindowConfig offscreen() {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    host::WindowConfig c;
    c.offscreen = true;
    c.vsync = false;
    c.size = {1280, 720};
    return c;
}

host::MaterialRef paint(float r, float g, float b) {
    auto m = host::MaterialRef::create();
    m->color = {r, g, b, 1};
    return m;
}

// Position and scale are local to the parent; a null parent makes a root object. The material is
// passed by reference handle and set as shared, so hundreds of parts use the few materials made by
// paint().
void part(host::Engine& e, host::SceneObject* parent, const char* mesh, glm::vec3 at, glm::vec3 size,
          const host::MaterialRef& m) {
    auto& o = e.createObject("part", parent);
    o.transform().setLocalPosition(at);
    o.transform().setLocalScale(size);
    auto* r = o.addComponent<host::MeshRenderer>();
    r->mesh = mesh;
    r->setSharedMaterial(m);
}

/// A level: ground, a road, 300 buildings, a truck with trailer and nitro flames, a HUD.
void buildLevel(host::Engine& e) {
    const auto ground = paint(0.35f, 0.55f, 0.3f), road = paint(0.25f, 0.25f, 0.27f),
               wall = paint(0.7f, 0.68f, 0.6f), roof = paint(0.55f, 0.25f, 0.2f),
               cab = paint(0.9f, 0.15f, 0.1f), tyre = paint(0.08f, 0.08f, 0.08f);
    part(e, nullptr, "plane", {0, 0, 0}, {600, 1, 600}, ground);
    part(e, nullptr, "box", {0, 0.02f, 0}, {12, 0.04f, 600}, road);
    for (int i = 0; i < 150; ++i)
        for (int side : {-1, 1}) {
            // The 150 rows run from z = -300 to 296 in steps of 4, with one building on each side
            // of the road.
            const float z = -300.0f + 4.0f * static_cast<float>(i);
            // C++ remainders keep the sign of the dividend: i = 0 with side = -1 gives -3 % 9 = -3
            // and a height of 1. All other heights lie between 4 and 12.
            const float h = 4.0f + static_cast<float>((i * 7 + side * 3) % 9);
            // Every third row is cylinders. The distance from the road's middle cycles through 14,
            // 17, 20 and 23, so row 5 stands at x = -17 and 17.
            part(e, nullptr, i % 3 ? "box" : "cylinder",
                 {side * (14.0f + static_cast<float>(i % 4) * 3), h / 2, z}, {6, h, 3.5f},
                 i % 2 ? wall : roof);
        }
    auto& truck = e.createObject("Truck");
    truck.transform().setPosition({0, 0, 0});
    part(e, &truck, "box", {0, 1.6f, 2.2f}, {2.4f, 2.2f, 2.0f}, cab);
    part(e, &truck, "box", {0, 0.9f, -1.0f}, {2.4f, 0.5f, 5.0f}, road);
    part(e, &truck, "box", {0, 2.0f, -7.0f}, {2.5f, 2.8f, 9.0f}, wall);
    for (float z : {2.2f, -0.5f, -5.0f, -9.5f})
        for (float x : {-1.2f, 1.2f}) {
            // The wheel object carries the quarter turn about z, and the cylinder inside it stays
            // unrotated. Its 0.4 scale along y therefore becomes the tyre's width across the
            // truck. Four axles with two sides make eight wheels.
            auto& w = e.createObject("wheel", &truck);
            w.transform().setLocalPosition({x, 0.5f, z});
            w.transform().setLocalEulerAngles({0, 0, 90});
            part(e, &w, "cylinder", {0, 0, 0}, {1, 0.4f, 1}, tyre);
        }
    auto& flames = e.createObject("Nitro", &truck);
    flames.transform().setLocalPosition({0, 0.8f, -11.6f});
    flames.transform().setLocalEulerAngles({0, 180, 0});
    auto* ps = flames.addComponent<host::ParticleSystem>();
    // At 120 particles a second living 0.4 seconds each, about 48 are alive once the flow is
    // steady.
    ps->emissionRate = 120;
    ps->startLifetime = 0.4f;
    ps->startSpeed = 6;
    ps->startSize = 0.5f;
    ps->startColor = {1, 0.5f, 0.1f, 1};
    auto& cam = e.createObject("Camera");
    cam.transform().setPosition({0, 6, -22});
    cam.transform().lookAt({0, 1.5f, 4});
    cam.addComponent<host::Camera>();
    auto& sun = e.createObject("Sun");
    sun.transform().setEulerAngles({50, 30, 0});
    sun.addComponent<host::Light>();

    auto& canvas = e.createObject("Canvas");
    canvas.addComponent<host::Canvas>();
    // Both anchors sit on the same corner, so min and max are directly the widget's opposite
    // corners measured from there. A label instead anchors to its parent's full extent with zero
    // offsets and so fills it. Passing a null text leaves the label out.
    auto widget = [&](glm::vec2 min, glm::vec2 max, host::Color c, const char* text) {
        auto& o = e.createObject("w", &canvas);
        auto* r = o.addComponent<host::UiRect>();
        r->anchorMin = r->anchorMax = {0, 0};
        r->offsetMin = min;
        r->offsetMax = max;
        o.addComponent<host::Image>()->color = c;
        if (text) {
            auto& l = e.createObject("label", &o);
            auto* lr = l.addComponent<host::UiRect>();
            lr->anchorMin = {0, 0};
            lr->anchorMax = {1, 1};
            lr->offsetMin = lr->offsetMax = {0, 0};
            auto* t = l.addComponent<host::Text>();
            t->text = text;
            t->fontSize = 28;
            t->alignment = host::TextAnchor::MiddleCenter;
        }
    };
    widget({20, 640}, {300, 700}, {0, 0, 0, 0.5f}, "Time 01:42");
    widget({980, 640}, {1260, 700}, {0, 0, 0, 0.5f}, "Cash 12500");
    widget({20, 20}, {140, 140}, {1, 1, 1, 0.6f}, "<");
    widget({160, 20}, {280, 140}, {1, 1, 1, 0.6f}, ">");
    widget({1000, 20}, {1120, 160}, {0.2f, 0.8f, 0.2f, 0.7f}, "GAS");
    widget({1140, 20}, {1260, 160}, {0.8f, 0.2f, 0.2f, 0.7f}, "BRAKE");
    // This unlabelled panel becomes the map: it is picked up below as the canvas's last child, so
    // no other widget may be added between the two steps.
    widget({1060, 460}, {1260, 620}, {0.1f, 0.1f, 0.1f, 0.6f}, nullptr);
    // The map's rig hangs above the truck looking down, as the vehicle package's MiniMap keeps it.
    auto& rig = e.createObject("MapRig");
    rig.transform().setPosition({0, 60, 0});
    rig.transform().setEulerAngles({90, 0, 0});
    canvas.child(canvas.childCount() - 1)->addComponent<host::MapView>()->rig = &rig;
    widget({560, 650}, {720, 700}, {1, 1, 1, 0.8f}, "II");
}

// Member order matters here: the engine takes the content path and a raw pointer to prefs, so both
// are built before it and destroyed after it. The render module belongs to the engine.
struct Rig {
    testing_support::TestContent content;
    std::unique_ptr<host::PrefsStore> prefs = host::PrefsStore::openInMemory();
    host::Engine engine{{content.root().string(), prefs.get()}};
    // Stays null when no window could be opened; the benchmarks test it before use and skip
    // themselves with an error.
    host::RenderModule* render = nullptr;

    explicit Rig(int quality) {
        host::registerAnimClasses();
        host::registerRenderClasses();
        std::string error;
        auto window = host::Window::open(offscreen(), &error);
        if (window)
            render = &engine.addModule(host::RenderModule::create(engine, std::move(window), {}, &error));
        host::Device::of(engine).setQualityLevel(quality);
    }
};

// Only drawing is timed: the engine is not stepped, so each iteration redraws the same frozen
// scene. The finish comes before the swap so that the rendering is complete by then.
void frameLoop(benchmark::State& state, host::RenderModule& render) {
    for (auto _ : state) {
        render.draw();
        render.renderer().finish();
        render.window().swap();
    }
}

void BM_EmptyClearedFrame(benchmark::State& state) {
    Rig rig(0);
    if (!rig.render) return state.SkipWithError("no offscreen GL context");
    // With both passes switched off, what remains is the cost of a frame that draws neither scene
    // nor UI.
    rig.render->settings().drawScene = rig.render->settings().drawUi = false;
    frameLoop(state, *rig.render);
}
BENCHMARK(BM_EmptyClearedFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The full level is built and run with everything enabled, and the passes are switched only
// afterwards. The UI-only figure is thus taken with the same objects present as the full one.
void levelFrame(benchmark::State& state, int quality, bool scene, bool ui) {
    Rig rig(quality);
    if (!rig.render) return state.SkipWithError("no offscreen GL context");
    buildLevel(rig.engine);
    rig.engine.runFrames(30); // particles reach their steady count, textures and glyphs are ready
    rig.render->settings().drawScene = scene;
    rig.render->settings().drawUi = ui;
    frameLoop(state, *rig.render);
    state.counters["draws"] = rig.render->renderer().stats().drawCalls;
}

void BM_LevelSceneDefaultQuality(benchmark::State& state) {
    levelFrame(state, 0, true, true);
}
BENCHMARK(BM_LevelSceneDefaultQuality)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LevelSceneWithShadows(benchmark::State& state) {
    // Quality 1 is the setting with shadows; everything else matches the default run at quality 0.
    levelFrame(state, 1, true, true);
}
BENCHMARK(BM_LevelSceneWithShadows)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_UiOnly(benchmark::State& state) {
    levelFrame(state, 0, false, true);
}
BENCHMARK(BM_UiOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every iteration sets up and tears down the video subsystem, window and context, so the timing
// includes the teardown as well as the start.
void BM_StartupBareSdlWindow(benchmark::State& state) {
    const host::WindowConfig c = offscreen();
    for (auto _ : state) {
        // The hint has to come before the subsystem starts, since that is when SDL chooses its
        // video driver.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        // SDL reads these attributes when it creates the window and context, so they are set
        // before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_Window* w =
            SDL_CreateWindow("bare", 0, 0, c.size.x, c.size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        SDL_GLContext ctx = SDL_GL_CreateContext(w);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glFinish();
        SDL_GL_SwapWindow(w);
        SDL_GL_DeleteContext(ctx);
        SDL_DestroyWindow(w);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}
BENCHMARK(BM_StartupBareSdlWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

// Class registration and writing the scene files happen once, outside the timing. Each iteration
// then builds a new engine and window, loads the menu, runs one frame and destroys it all again,
// teardown included in the time.
void BM_StartupToFirstMenuFrame(benchmark::State& state) {
    menu_fixture::registerClasses();
    testing_support::TestContent content;
    content.buildList({"menu"});
    content.scene("menu", menu_fixture::menuScene);
    for (auto _ : state) {
        host::Engine engine{{content.root().string(), nullptr}};
        std::string error;
        auto window = host::Window::open(offscreen(), &error);
        auto& render = engine.addModule(host::RenderModule::create(engine, std::move(window), {}, &error));
        engine.addModule(std::make_unique<host::InputModule>(engine));
        engine.scenes().loadSceneNow("menu");
        engine.frame(1.0f / 60);
        render.renderer().finish();
    }
}
BENCHMARK(BM_StartupToFirstMenuFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
