/*
 * Gives the target's heading: forward (1, 0, 0) yields about 90 degrees, no target 0.
 */
#include "host/render/MiniMap.h"

#include <cmath>

namespace host {

float MiniMapCompass::heading() const {
    const SceneObject* t = target.get();
    if (!t) return 0;
    const glm::vec3 f = t->transform().forward();
    return std::atan2(f.x, f.z) * 57.29578f;
}

} // namespace host
