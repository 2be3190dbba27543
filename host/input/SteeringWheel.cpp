#include "host/input/SteeringWheel.h"

#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/ui/UiRect.h"

#include <algorithm>
#include <cmath>

namespace host {

float SteeringWheel::steer() const {
    return maximumSteeringAngle > 0 ? std::clamp(m_angle / maximumSteeringAngle, -1.0f, 1.0f) : 0.0f;
}

float SteeringWheel::pointerAngle(glm::vec2 p) const {
    const UiRect* r = object().getComponent<UiRect>();
    const glm::vec2 centre = r ? r->computeRect().center() : glm::vec2(0);
    return std::atan2(p.y - centre.y, p.x - centre.x) * 57.29578f;
}

void SteeringWheel::grab(glm::vec2 p) {
    if (!isInteractable()) return;
    m_grabbed = true;
    m_lastPointerAngle = pointerAngle(p);
}

void SteeringWheel::drag(glm::vec2 p) {
    if (!m_grabbed) return;
    const float a = pointerAngle(p);
    // Shortest way round, so crossing the +-180 degree line is a small step, not a spin.
    float delta = std::remainder(a - m_lastPointerAngle, 360.0f);
    m_lastPointerAngle = a;
    // Canvas space has y up: turning clockwise lowers the angle.
    m_angle = std::clamp(m_angle - delta, -maximumSteeringAngle, maximumSteeringAngle);
}

void SteeringWheel::update() {
    if (m_grabbed) return;
    // Real time, so the wheel settles under a pause menu too.
    const float step = returnSpeed * engine().time().unscaledDeltaTime;
    m_angle = m_angle > 0 ? std::max(0.0f, m_angle - step) : std::min(0.0f, m_angle + step);
}

void SteeringWheel::onDisable() {
    m_grabbed = false;
}

} // namespace host
