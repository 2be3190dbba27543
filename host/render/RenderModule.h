#pragma once
// Draws the running scenes at the end of every frame: the 3D scene from the active camera, then
// the UI, then presents the window. Shadows are drawn from quality level `shadowsFromQuality`
// of the Device upward. A requested screenshot is the next frame drawn, written as a PNG.
#include "host/core/Engine.h"
#include "host/render/FrameData.h"
#include "host/render/Renderer.h"
#include "host/render/SceneCollector.h"
#include "host/render/UiBatch.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace host {

class Window;

struct RenderSettings {
    int shadowsFromQuality = 1; ///< Device quality level from which shadows are drawn
    int shadowMapSize = 2048;   ///< texels on a side above the first shadowed level; half at it
    bool drawScene = true;
    bool drawUi = true;
};

class RenderModule : public EngineModule {
public:
    using ScreenshotDone = std::function<void(bool ok, const std::string& error)>;

    /// Takes the window and makes the renderer in its context. nullptr with `error` when it cannot.
    static std::unique_ptr<RenderModule> create(Engine& engine, std::unique_ptr<Window> window,
                                                RenderSettings settings = {}, std::string* error = nullptr);
    /// The same in a window that outlives the module (tests share one context for the run).
    static std::unique_ptr<RenderModule> create(Engine& engine, Window& window, RenderSettings settings = {},
                                                std::string* error = nullptr);
    ~RenderModule() override;

    /// The next frame drawn is written to `path`; `done` hears how that went.
    void requestScreenshot(std::string path, ScreenshotDone done = {});
    bool screenshotPending() const { return !m_screenshots.empty(); }

    RenderSettings& settings() { return m_settings; }
    Renderer& renderer() { return *m_renderer; }
    Window& window() { return *m_window; }
    /// What the last frame drew (tests, the benchmark).
    const SceneFrame& lastScene() const { return m_scene; }
    const UiBatch& lastUi() const { return m_ui; }

    /// Draws the current state into the back buffer without presenting it (tests, benchmark).
    void draw();
    void fixedStep(float dt) override;
    void lateFrame() override;

private:
    RenderModule(Engine& engine, Window& window, std::unique_ptr<Window> owned,
                 std::unique_ptr<Renderer> renderer, RenderSettings settings);

    Engine& m_engine;
    std::unique_ptr<Window> m_owned; ///< outlives the renderer: GL objects go before their context
    Window* m_window;
    std::unique_ptr<Renderer> m_renderer;
    RenderSettings m_settings;
    SceneCollector m_collector;
    SceneFrame m_scene;
    UiBatch m_ui;
    std::vector<CameraView> m_insetCameras; ///< one per mini-map in the UI
    struct Screenshot {
        std::string path;
        ScreenshotDone done;
    };
    std::vector<Screenshot> m_screenshots;
};

} // namespace host
