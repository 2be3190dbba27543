/*
 * Works out the yaw and height wanted behind the followed object, eases the stored ones towards
 * them and places the camera from the result. Only angle and height lag: the horizontal distance
 * is applied in full each frame, so the camera does not drop back at speed.
 */
#include "host/vehicle/VehicleCamera.h"

#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/vehicle/VehicleController.h"
#include "host/vehicle/VehicleSettings.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace host {

SceneObject* VehicleCamera::followed() const {
    if (SceneObject* t = target.get()) return t;
    // Looks the module up without creating it, so a camera alone adds no vehicle settings to the
    // engine.
    if (auto* s = engine().module<VehicleSettings>())
        if (VehicleController* v = s->activePlayerVehicle.get()) return &v->object();
    return nullptr;
}

void VehicleCamera::lateUpdate() {
    const SceneObject* t = followed();
    if (!t) return;
    const glm::vec3 at = t->transform().position();
    const glm::vec3 f = t->transform().forward();
    const float wantedYaw = std::atan2(f.x, f.z);
    const float wantedHeight = at.y + height;
    const float dt = engine().time().deltaTime;
    if (!m_placed) {
        m_yaw = wantedYaw;
        m_height = wantedHeight;
        m_placed = true;
    } else {
        const float pi = std::numbers::pi_v<float>;
        float delta = std::fmod(wantedYaw - m_yaw + 3 * pi, 2 * pi) - pi;
        // The share is held to 1 so that a long frame does not overshoot; damping 3 at 60 frames
        // per second closes 5% of the gap per frame.
        m_yaw += delta * std::clamp(rotationDamping * dt, 0.0f, 1.0f);
        m_height += (wantedHeight - m_height) * std::clamp(heightDamping * dt, 0.0f, 1.0f);
    }
    // Yaw 0 faces +Z, so the camera then stands at a smaller z than the vehicle.
    glm::vec3 place = at - glm::vec3(std::sin(m_yaw), 0, std::cos(m_yaw)) * distance;
    place.y = m_height;
    transform().setPosition(place);
    transform().lookAt(at + glm::vec3(0, lookAtHeight, 0));
}

} // namespace host
