#include "host/vehicle/MiniMap.h"

#include "host/core/SceneObject.h"
#include "host/vehicle/MiniMapCompass.h"

namespace host {

void MiniMap::lateUpdate() {
    const SceneObject* t = target.get();
    if (!t) return;
    transform().setPosition(t->transform().position() + glm::vec3(0, height, 0));
    const float yaw = rotateWithTarget ? MiniMapCompass::headingOf(*t) : 0.0f;
    // Pitch 90 points the camera's forward straight down; yaw turns the map with the target.
    transform().setEulerAngles({90, yaw, 0});
}

} // namespace host
