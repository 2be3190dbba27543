/*
 * Composes placements by walking up the parent chain, putting each parent's local pose on the
 * left, and reverses that to place an object in the world.
 */
#include "host/physics/ObjectPose.h"

#include "host/core/SceneObject.h"

namespace host {

namespace {
Pose localPose(const SceneObject& o) {
    const Transform& t = o.transform();
    return {t.localPosition(), t.localRotation(), t.localScale()};
}
} // namespace

Pose worldPose(const SceneObject& object) {
    Pose acc = localPose(object);
    for (const SceneObject* p = object.parent(); p; p = p->parent())
        acc = localPose(*p) * acc;
    return acc;
}

Pose poseRelativeTo(const SceneObject& object, const SceneObject& ancestor) {
    if (&object == &ancestor) return {};
    Pose acc = localPose(object);
    // Stops before the ancestor, so its own pose is left out of the result.
    for (const SceneObject* p = object.parent(); p && p != &ancestor; p = p->parent())
        acc = localPose(*p) * acc;
    return acc;
}

void setWorldPose(SceneObject& object, glm::vec3 position, glm::quat rotation) {
    Transform& t = object.transform();
    if (const SceneObject* parent = object.parent()) {
        const Pose p = worldPose(*parent);
        const glm::quat inv = glm::inverse(p.rotation);
        // Undoes the parent's position, rotation and scale in that order, so no parent scale axis
        // may be 0. Under an unrotated parent at x 10 with scale 2, world x 16 gives local x 3.
        t.setLocalPosition((inv * (position - p.position)) / p.scale);
        t.setLocalRotation(inv * rotation);
    } else {
        t.setLocalPosition(position);
        t.setLocalRotation(rotation);
    }
}

} // namespace host
