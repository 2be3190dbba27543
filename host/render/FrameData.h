#pragma once
// What one frame draws, as plain data: the renderer turns it into GL calls, and tests and the
// benchmark can build it without any scene. Positions are world metres; colours 0..1.
#include "host/core/Color.h"
#include "host/render/MeshData.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace host {

/// A texture known to the renderer; 0 is plain white.
using TextureId = std::uint32_t;

struct DrawItem {
    Shape shape = Shape::Box;
    glm::mat4 model{1.0f};
    Color color;
    TextureId texture = 0;
    glm::vec2 textureOffset{0.0f}; ///< added to the texture coordinates, in texture widths
    glm::vec2 textureScale{1.0f};
    bool unlit = false; ///< drawn in its colour alone (markers, sky, emissive signs)
    bool castShadows = true;
};

struct CameraView {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 position{0.0f};
    glm::vec3 forward{0, 0, 1};
    /// Part of the window the camera draws into, 0..1 from the bottom left (x, y, width, height).
    glm::vec4 viewport{0, 0, 1, 1};
    bool clearColor = true; ///< else only depth is cleared (a camera drawn over another)
    Color background{0.45f, 0.62f, 0.85f, 1.0f};
};

struct LightSetup {
    glm::vec3 direction = glm::normalize(glm::vec3(-0.4f, -1.0f, 0.3f)); ///< the way the light travels
    Color color{1.0f, 0.96f, 0.9f, 1.0f};
    float intensity = 1.0f;
    Color ambient{0.38f, 0.4f, 0.45f, 1.0f};
    bool shadows = false;
};

/// A particle: a camera-facing soft disc, blended additively.
struct Billboard {
    glm::vec3 position{0.0f};
    float size = 1.0f; ///< metres across
    Color color;
};

/// One camera's pass over the shared scene; cameras draw in the order given.
struct SceneFrame {
    std::vector<CameraView> cameras;
    std::vector<DrawItem> items;
    std::vector<Billboard> billboards;
    LightSetup light;
};

} // namespace host
