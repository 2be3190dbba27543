#pragma once
// A camera that renders the scene from its object's transform. Its enabled flag is whether it
// renders; the main camera is the one that draws last (highest depth) among those that render.
#include "host/core/Color.h"
#include "host/core/Component.h"
#include "host/core/Reflection.h"

#include <vector>

namespace host {

class Engine;

class Camera : public Component {
public:
    float fieldOfView = 60;     ///< vertical, degrees
    float nearClipPlane = 0.3f; ///< metres
    float farClipPlane = 1000;  ///< metres
    float depth = 0;            ///< cameras draw in increasing depth; later ones on top
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};

    /// The enabled camera, active in the hierarchy, with the highest depth (the first found on a
    /// tie); null when none renders.
    static Camera* main(Engine& engine);
    /// Every rendering camera in drawing order (increasing depth, ties in scene order).
    static std::vector<Camera*> allCameras(Engine& engine);

    static void bind(ClassBinder<Camera>& b) {
        FIELD(b, fieldOfView);
        FIELD(b, nearClipPlane);
        FIELD(b, farClipPlane);
        FIELD(b, depth);
        FIELD(b, backgroundColor);
    }
};

} // namespace host
