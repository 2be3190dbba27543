#pragma once
// World and relative placements of scene objects composed from their local position, rotation and
// scale, without building matrices: the physics layer reads hundreds of these per step. Scale is
// carried per axis (lossy), as the colliders use it.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace host {

class SceneObject;

struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};

    /// This placement followed by `local` (a placement expressed in this one's frame).
    Pose operator*(const Pose& local) const {
        return {position + rotation * (scale * local.position), rotation * local.rotation,
                scale * local.scale};
    }
    glm::vec3 transformPoint(glm::vec3 p) const { return position + rotation * (scale * p); }
    bool operator==(const Pose&) const = default;
};

/// The object's placement in the world.
Pose worldPose(const SceneObject& object);
/// The object's placement in the frame of `ancestor`, which must be one of its ancestors (or the
/// object itself, giving the identity). With no such ancestor the world placement is returned.
Pose poseRelativeTo(const SceneObject& object, const SceneObject& ancestor);
/// Moves the object so that its world position and rotation are these (scale is left alone).
void setWorldPose(SceneObject& object, glm::vec3 position, glm::quat rotation);

} // namespace host
