/*
 * Keeps a scene object's placement as a local position, rotation and scale, the only placement
 * values stored. The class holds no cached world value: the direction vectors ask rotation() again
 * on each call. World-space setters sit beside the local ones, and parentTransform() is the
 * private link to the parent's placement.
 */
#pragma once
// Placement of a scene object relative to its parent. Units: metres and degrees.
// Axes: +X right, +Y up, +Z forward. Euler angles apply roll (Z), then pitch (X), then yaw (Y).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace host {

class SceneObject;

enum class Space { Self, World };

class Transform {
public:
    explicit Transform(SceneObject& owner) : m_owner(owner) {}

    glm::vec3 localPosition() const { return m_localPosition; }
    glm::quat localRotation() const { return m_localRotation; }
    glm::vec3 localScale() const { return m_localScale; }
    void setLocalPosition(glm::vec3 p) { m_localPosition = p; }
    // Rotating a vector by a quaternion assumes unit length, so the input is normalised here to
    // keep drift from repeated products out of the stored value.
    void setLocalRotation(glm::quat r) { m_localRotation = glm::normalize(r); }
    void setLocalScale(glm::vec3 s) { m_localScale = s; }
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(glm::vec3 degrees);

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 eulerAngles() const;
    glm::vec3 lossyScale() const;
    void setPosition(glm::vec3 world);
    void setRotation(glm::quat world);
    void setEulerAngles(glm::vec3 degrees);

    // Rotates the unit +Z axis; a turn of 90 degrees about +Y gives +X. Scale plays no part.
    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    void translate(glm::vec3 offset, Space space = Space::Self);
    void rotate(glm::vec3 eulerDegrees, Space space = Space::Self);
    void rotateAround(glm::vec3 worldPoint, glm::vec3 worldAxis, float degrees);
    void lookAt(glm::vec3 worldTarget, glm::vec3 worldUp = glm::vec3(0, 1, 0));

    glm::mat4 localMatrix() const;
    glm::mat4 worldMatrix() const;
    glm::vec3 transformPoint(glm::vec3 local) const;
    glm::vec3 inverseTransformPoint(glm::vec3 world) const;
    // Applies rotation alone, without position or scale, so use transformPoint for places.
    glm::vec3 transformDirection(glm::vec3 local) const { return rotation() * local; }
    glm::vec3 inverseTransformDirection(glm::vec3 world) const { return glm::inverse(rotation()) * world; }

    static glm::quat fromEuler(glm::vec3 degrees);
    static glm::vec3 toEuler(glm::quat rotation);

private:
    const Transform* parentTransform() const;

    // Held by reference, so the owner must outlive this object.
    SceneObject& m_owner;
    glm::vec3 m_localPosition{0.0f};
    // The glm constructor takes w first, so this is the identity rotation.
    glm::quat m_localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_localScale{1.0f};
};

} // namespace host
