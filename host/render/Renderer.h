#pragma once
// Draws a SceneFrame and a UiBatch with OpenGL 3.3 core into the current context's framebuffer.
// Shaders are written in the common subset of GLSL 3.30 and GLSL ES 3.00, so the same sources
// serve a phone build (only the version line differs). Needs a current GL context to be made
// and to be destroyed.
#include "host/render/Font.h"
#include "host/render/FrameData.h"
#include "host/render/UiBatch.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace host {

enum class ShaderDialect { Desktop330, Es300 };

/// The shader source with the version line and precision statements for `dialect` in front.
std::string shaderSource(ShaderDialect dialect, std::string_view body);

struct ShaderProgramSource {
    const char* name;
    const char* vertex; ///< bodies, without the version line
    const char* fragment;
};
/// Every program the renderer draws with.
const std::vector<ShaderProgramSource>& shaderPrograms();

class Renderer {
public:
    struct Stats {
        int drawCalls = 0;
        int triangles = 0;
    };

    /// Compiles the shaders, makes the primitive meshes and bakes the UI font. nullptr with
    /// `error` saying what failed (a shader log, a missing font).
    static std::unique_ptr<Renderer> create(std::string* error = nullptr);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    /// Compiles and links the program in `dialect` in the current context, then deletes it: ""
    /// when it builds, else what the compiler or linker said.
    static std::string checkShaderProgram(const ShaderProgramSource& program, ShaderDialect dialect);
    Renderer& operator=(const Renderer&) = delete;

    /// Pictures and material textures are PNG files under `<root>/textures/`.
    void setContentRoot(std::string root) { m_contentRoot = std::move(root); }
    /// The texture named `name` (file `textures/<name>.png`, or `name` itself when it ends in
    /// ".png"), loaded on first use. A texture that cannot be loaded is logged once and draws white.
    TextureId texture(const std::string& name);
    /// A texture from RGBA8 pixels, rows from the top.
    TextureId createTexture(int width, int height, const std::uint8_t* rgba, bool repeat = true);

    const Font& font() const { return *m_font; }
    TextureId fontAtlas() const { return m_fontTexture; }
    /// Side of the square shadow map in texels; 0 turns shadows off.
    void setShadowMapSize(int texels);

    /// Starts a frame of `size` pixels: clears colour and depth.
    void beginFrame(glm::ivec2 size, const Color& clear = Color::black());
    void drawScene(const SceneFrame& frame);
    /// Draws the batch; its insets show `scene` through `insetCameras` (one per inset, in order;
    /// an inset without a camera is left out).
    void drawUi(const UiBatch& batch, const SceneFrame* scene = nullptr,
                const std::vector<CameraView>* insetCameras = nullptr);
    /// Waits for the GPU (or the software rasteriser) to finish the frame so far.
    void finish();

    /// The framebuffer as RGB8 rows from the top.
    std::vector<std::uint8_t> readPixels() const;
    /// Writes the framebuffer as a PNG; false with `error` naming the file when it cannot.
    bool writePng(const std::string& path, std::string* error = nullptr) const;

    glm::ivec2 frameSize() const { return m_size; }
    const Stats& stats() const { return m_stats; }

private:
    struct Program;
    struct GpuMesh;
    Renderer();
    void drawPass(const SceneFrame& frame, const CameraView& camera, const glm::mat4& lightMatrix,
                  bool shadows);
    void renderShadowMap(const SceneFrame& frame, const glm::mat4& lightMatrix);
    glm::mat4 lightMatrixFor(const SceneFrame& frame) const;
    void drawBillboards(const SceneFrame& frame, const CameraView& camera);
    /// UI state: program, blending, the batch's vertices bound.
    void beginUi(const UiBatch& batch);

    std::string m_contentRoot;
    std::unique_ptr<Program> m_meshProgram, m_shadowProgram, m_billboardProgram, m_uiProgram;
    std::vector<GpuMesh> m_meshes; ///< indexed by Shape
    std::unordered_map<std::string, TextureId> m_namedTextures;
    std::vector<std::uint32_t> m_textures; ///< GL names; TextureId indexes this, 0 is white
    std::unique_ptr<Font> m_font;
    TextureId m_fontTexture = 0;
    std::uint32_t m_uiVao = 0, m_uiVbo = 0, m_billboardVao = 0, m_billboardVbo = 0;
    std::uint32_t m_shadowFbo = 0, m_shadowTexture = 0;
    int m_shadowSize = 0;
    glm::ivec2 m_size{0};
    Stats m_stats;
    std::vector<std::size_t> m_order;      ///< scratch: draw order of one pass
    const UiBatch* m_uiUploaded = nullptr; ///< the batch whose vertices the UI buffer holds
};

} // namespace host
