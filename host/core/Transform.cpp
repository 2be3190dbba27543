/*
 * Stores position, rotation and scale relative to the parent and derives world values by walking
 * up the parents on each call, with no cache to invalidate. World setters convert back through the
 * parent and write only local values, so children move along with their parent.
 */
#include "host/core/Transform.h"

#include "host/core/SceneObject.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace host {

// The rightmost factor acts first: Z, then X, then Y. toEuler depends on this order.
glm::quat Transform::fromEuler(glm::vec3 d) {
    const glm::vec3 r = glm::radians(d);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

glm::vec3 Transform::toEuler(glm::quat q) {
    // Inverse of fromEuler (R = Ry * Rx * Rz); angles in [0, 360) as an editor shows them.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // Rounding can push the value slightly past 1, where asin would return NaN.
    const float sx = glm::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With X near 90 or -90 degrees, Y and Z turn about the same axis, so Z is set to 0 and Y
        // takes the whole turn: (90, 30, 10) comes back as about (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    auto wrap = [](float deg) {
        float w = std::fmod(deg, 360.0f);
        if (w < 0) w += 360.0f;
        // Values just under a full turn become 0, so -0.0001 does not show as 359.9999; -90 gives
        // 270.
        return w >= 359.9995f ? 0.0f : w;
    };
    return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

const Transform* Transform::parentTransform() const {
    const SceneObject* p = m_owner.parent();
    return p ? &p->transform() : nullptr;
}

glm::vec3 Transform::localEulerAngles() const { return toEuler(m_localRotation); }
void Transform::setLocalEulerAngles(glm::vec3 degrees) { m_localRotation = fromEuler(degrees); }

glm::mat4 Transform::localMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), m_localPosition);
    m *= glm::mat4_cast(m_localRotation);
    return glm::scale(m, m_localScale);
}

glm::mat4 Transform::worldMatrix() const {
    const Transform* p = parentTransform();
    return p ? p->worldMatrix() * localMatrix() : localMatrix();
}

glm::vec3 Transform::position() const {
    const Transform* p = parentTransform();
    return p ? p->transformPoint(m_localPosition) : m_localPosition;
}

glm::quat Transform::rotation() const {
    const Transform* p = parentTransform();
    return p ? p->rotation() * m_localRotation : m_localRotation;
}

glm::vec3 Transform::eulerAngles() const { return toEuler(rotation()); }

// Multiplies the scales per axis and ignores rotations between the levels.
glm::vec3 Transform::lossyScale() const {
    const Transform* p = parentTransform();
    return p ? p->lossyScale() * m_localScale : m_localScale;
}

void Transform::setPosition(glm::vec3 world) {
    const Transform* p = parentTransform();
    m_localPosition = p ? p->inverseTransformPoint(world) : world;
}

void Transform::setRotation(glm::quat world) {
    const Transform* p = parentTransform();
    m_localRotation = glm::normalize(p ? glm::inverse(p->rotation()) * world : world);
}

void Transform::setEulerAngles(glm::vec3 degrees) { setRotation(fromEuler(degrees)); }

glm::vec3 Transform::transformPoint(glm::vec3 local) const {
    return glm::vec3(worldMatrix() * glm::vec4(local, 1.0f));
}

// Needs an invertible matrix, so no scale on the way up may be 0.
glm::vec3 Transform::inverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(glm::inverse(worldMatrix()) * glm::vec4(world, 1.0f));
}

void Transform::translate(glm::vec3 offset, Space space) {
    // In Self space the offset is rotated but not scaled, so its length is in world units.
    setPosition(position() + (space == Space::Self ? rotation() * offset : offset));
}

void Transform::rotate(glm::vec3 eulerDegrees, Space space) {
    const glm::quat delta = fromEuler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self) m_localRotation = glm::normalize(m_localRotation * delta);
    else setRotation(delta * rotation());
}

void Transform::rotateAround(glm::vec3 worldPoint, glm::vec3 worldAxis, float degrees) {
    if (glm::length(worldAxis) < 1e-6f) return;
    const glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(worldAxis));
    setPosition(worldPoint + q * (position() - worldPoint));
    setRotation(q * rotation());
}

void Transform::lookAt(glm::vec3 worldTarget, glm::vec3 worldUp) {
    const glm::vec3 dir = worldTarget - position();
    if (glm::length(dir) < 1e-6f) return;
    const glm::vec3 f = glm::normalize(dir);
    glm::vec3 r = glm::cross(worldUp, f);
    // An up vector parallel to the view direction gives no right axis, so world Z stands in.
    if (glm::length(r) < 1e-6f) r = glm::cross(glm::vec3(0, 0, 1), f);
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    // The columns are right, up and forward, so local +Z points at the target.
    setRotation(glm::quat_cast(glm::mat3(r, u, f)));
}

} // namespace host
