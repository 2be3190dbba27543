#pragma once
// Aims its object (a camera) at a target every frame. The finish, failure, slow-motion and
// transformer triggers set the target and enable it; with no target it holds still.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

namespace host {
class SceneObject;
}

class lookat : public host::Component {
public:
    host::Ref<host::SceneObject> target;

    /// After update, so it aims at where the target has moved to this frame.
    void lateUpdate() override;

    static void bind(host::ClassBinder<lookat>& b);
};
