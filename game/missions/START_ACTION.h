#pragma once
// Swaps between the driving view with its on-screen controls and a cut-scene camera; called from
// scene events (animation events or buttons).
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

namespace host {
class SceneObject;
}

class START_ACTION : public host::Component {
public:
    host::Ref<host::SceneObject> controlsCanvas;
    host::Ref<host::SceneObject> actionCamera;
    host::Ref<host::SceneObject> mainCamera;

    void startAction();
    void endAction();

    static void bind(host::ClassBinder<START_ACTION>& b);
};
