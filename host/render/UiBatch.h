#pragma once
// The 2D draw list of one frame's UI: textured, coloured triangles in window pixels (origin top
// left, y down), cut into runs that share a texture and a clip rectangle. Widgets append in
// drawing order, so later ones cover earlier ones.
#include "host/core/Color.h"
#include "host/render/Font.h"
#include "host/render/FrameData.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace host {

struct UiVertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::vec4 color;
};

/// Where a radial fill starts, going round the centre (as clock positions).
enum class RadialOrigin { Top, Right, Bottom, Left };

class UiBatch {
public:
    struct Run {
        TextureId texture = 0;
        std::optional<glm::vec4> clip;      ///< min x, min y, max x, max y in pixels
        std::uint32_t first = 0, count = 0; ///< vertices, three per triangle
        int inset = -1; ///< index in insets(): a 3D view drawn at this point of the UI instead
    };
    /// A place in the UI where the renderer draws a view of the scene (the mini-map).
    struct Inset {
        glm::vec2 min, max; ///< window pixels
        const void* source; ///< what the view is of, for the one who fills it in
    };

    void clear();
    void quad(glm::vec2 min, glm::vec2 max, const Color& color, TextureId texture = 0, glm::vec2 uv0 = {0, 0},
              glm::vec2 uv1 = {1, 1});
    /// The part `fill` (0..1) of the box swept round its centre from `origin`, as a radial gauge.
    void radial(glm::vec2 min, glm::vec2 max, float fill, RadialOrigin origin, bool clockwise,
                const Color& color, TextureId texture = 0);
    /// A box turned `degrees` clockwise about its centre (the steering wheel).
    void rotatedQuad(glm::vec2 centre, glm::vec2 halfSize, float degrees, const Color& color,
                     TextureId texture = 0);
    /// A frame `thickness` pixels wide just outside the box.
    void outline(glm::vec2 min, glm::vec2 max, float thickness, const Color& color);
    void text(const Font& font, TextureId atlas, std::string_view utf8, glm::vec2 min, glm::vec2 max,
              const TextLayoutOptions& options, const Color& color);

    /// Marks the box for a view of the scene, drawn between what comes before and after.
    void sceneInset(glm::vec2 min, glm::vec2 max, const void* source);

    /// Clips what follows to the box (intersected with the enclosing clip) until popClip.
    void pushClip(glm::vec2 min, glm::vec2 max);
    void popClip();

    const std::vector<UiVertex>& vertices() const { return m_vertices; }
    const std::vector<Run>& runs() const { return m_runs; }
    const std::vector<Inset>& insets() const { return m_insets; }

private:
    void begin(TextureId texture);
    void vertex(glm::vec2 p, glm::vec2 uv, const glm::vec4& color) { m_vertices.push_back({p, uv, color}); }

    std::vector<UiVertex> m_vertices;
    std::vector<Run> m_runs;
    std::vector<glm::vec4> m_clips;
    std::vector<Inset> m_insets;
};

} // namespace host
