#include "host/vehicle/MiniMapCompass.h"

#include "host/core/SceneObject.h"

#include <cmath>

namespace host {

float MiniMapCompass::headingOf(const SceneObject& o) {
    const glm::vec3 f = o.transform().forward();
    const float deg = glm::degrees(std::atan2(f.x, f.z));
    return deg < 0 ? deg + 360.0f : deg;
}

float MiniMapCompass::heading() const {
    const SceneObject* t = target.get();
    return t ? headingOf(*t) : 0.0f;
}

void MiniMapCompass::lateUpdate() {
    if (!target) return;
    // The dial turns against the heading, so north keeps pointing north on the screen.
    transform().setLocalEulerAngles({0, 0, heading()});
}

} // namespace host
