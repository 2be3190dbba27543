#pragma once
// The mini-map's camera rig: each frame it hangs its object `height` metres above the target,
// looking straight down, turned with the target's heading when `rotateWithTarget` is set (the
// target's forward is then up on the map).
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"
#include "host/core/SceneObject.h"

namespace host {

class MiniMap : public Component {
public:
    Ref<SceneObject> target;
    float height = 60.0f; ///< metres above the target
    bool rotateWithTarget = true;

    static void bind(ClassBinder<MiniMap>& b) {
        FIELD(b, target);
        FIELD(b, height);
        FIELD(b, rotateWithTarget);
    }

    void lateUpdate() override;
};

} // namespace host
