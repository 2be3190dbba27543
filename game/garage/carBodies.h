#pragma once
// One interchangeable body of the player truck, as the level scene lays it out.
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

#include <vector>

namespace host {
class MeshRenderer;
class SceneObject;
} // namespace host

struct carBodies {
    std::vector<host::Ref<host::MeshRenderer>> carParts; ///< drawn only while this body is shown
    /// Where each wheel collider sits under this body, in the order of the truck's wheel colliders.
    std::vector<host::Ref<host::SceneObject>> wheelPoints;
    /// This body's wheel meshes in the same order; 0..3 are front-left, front-right, rear-left, rear-right.
    std::vector<host::Ref<host::SceneObject>> wheelModels;
    host::Ref<host::SceneObject> nitro; ///< this body's nitro flame effect

    static void bind(host::RecordBinder<carBodies>& b);
};
