/*
 * Drives the drawing of every frame. fixedStep lets the collector record each simulation step;
 * draw collects the scene and the UI into members and hands them to the renderer; lateFrame adds
 * pending screenshots and the buffer swap. The two create overloads differ in who owns the window,
 * and both need its GL context current, because the renderer compiles its shaders straight away.
 */
#include "host/render/RenderModule.h"

#include "host/core/Log.h"
#include "host/device/Device.h"
#include "host/input/InputModule.h"
#include "host/render/MapView.h"
#include "host/render/UiPainter.h"
#include "host/render/Window.h"

namespace host {

RenderModule::RenderModule(Engine& engine, Window& window, std::unique_ptr<Window> owned,
                           std::unique_ptr<Renderer> renderer, RenderSettings settings)
    : m_engine(engine), m_owned(std::move(owned)), m_window(&window), m_renderer(std::move(renderer)),
      m_settings(settings) {
    m_renderer->setContentRoot(engine.content().root().string());
}

std::unique_ptr<RenderModule> RenderModule::create(Engine& engine, std::unique_ptr<Window> window,
                                                   RenderSettings settings, std::string* error) {
    if (!window) {
        if (error) *error = "no window to draw in";
        return nullptr;
    }
    auto renderer = Renderer::create(error);
    if (!renderer) return nullptr;
    // The reference is taken before the move: argument evaluation order is unspecified, so
    // `*window` inside the call below might be read after the pointer was emptied.
    Window& w = *window;
    return std::unique_ptr<RenderModule>(
        new RenderModule(engine, w, std::move(window), std::move(renderer), settings));
}

std::unique_ptr<RenderModule> RenderModule::create(Engine& engine, Window& window, RenderSettings settings,
                                                   std::string* error) {
    auto renderer = Renderer::create(error);
    if (!renderer) return nullptr;
    return std::unique_ptr<RenderModule>(
        new RenderModule(engine, window, nullptr, std::move(renderer), settings));
}

RenderModule::~RenderModule() {
    // GL objects are deleted while an owned window, and so its context, still exists; m_owned is
    // destroyed after this body.
    m_renderer.reset();
}

void RenderModule::requestScreenshot(std::string path, ScreenshotDone done) {
    m_screenshots.push_back({std::move(path), std::move(done)});
}

void RenderModule::fixedStep(float) {
    m_collector.recordStep(m_engine);
}

void RenderModule::draw() {
    const glm::ivec2 size = m_window->drawableSize();
    const Device* device = m_engine.module<Device>();
    // Without a Device the level is 0, so the default threshold of 1 leaves shadows off.
    const int quality = device ? device->qualityLevel() : 0;
    const bool shadows = quality >= m_settings.shadowsFromQuality;
    // With the default settings level 1 gets a 1024 map and level 2 upward 2048.
    const int mapSize =
        quality > m_settings.shadowsFromQuality ? m_settings.shadowMapSize : m_settings.shadowMapSize / 2;
    m_renderer->setShadowMapSize(shadows ? mapSize : 0);
    m_renderer->beginFrame(size);
    if (m_settings.drawScene) {
        m_collector.collect(m_engine, *m_renderer,
                            size.y > 0 ? static_cast<float>(size.x) / static_cast<float>(size.y) : 1.0f,
                            shadows, m_scene);
        m_renderer->drawScene(m_scene);
    }
    if (m_settings.drawUi) {
        const InputModule* input = m_engine.module<InputModule>();
        paintUi(m_engine, *m_renderer, input ? &input->pointer() : nullptr, glm::vec2(size), m_ui);
        m_insetCameras.clear();
        // Cameras are pushed in inset order, since drawUi pairs the two lists by index.
        for (const UiBatch::Inset& inset : m_ui.insets()) {
            const glm::vec2 extent = inset.max - inset.min;
            m_insetCameras.push_back(m_collector.mapView(*static_cast<const MapView*>(inset.source),
                                                         extent.x / std::max(1.0f, extent.y)));
        }
        // With scene drawing off, the null scene makes drawUi skip the insets instead of showing
        // stale items.
        m_renderer->drawUi(m_ui, m_settings.drawScene ? &m_scene : nullptr, &m_insetCameras);
    }
}

void RenderModule::lateFrame() {
    draw();
    if (!m_screenshots.empty()) {
        // Screenshots must be read before the swap, after which the back buffer's contents are
        // undefined. One failed file doesn't stop the others.
        for (auto& shot : m_screenshots) {
            std::string error;
            const bool ok = m_renderer->writePng(shot.path, &error);
            if (ok)
                logInfo("screenshot written to " + shot.path);
            else
                logError(error);
            if (shot.done) shot.done(ok, error);
        }
        m_screenshots.clear();
    }
    m_window->swap();
}

} // namespace host
