#pragma once
// A transformer point: every truck passing through it is switched to another random body. With
// `action` it also plays a slow-motion shot: a look-at camera on the truck at time scale 0.2 for
// one second of game time (5 real seconds), after which the point switches itself off.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

namespace host {
class SceneObject;
}
class bodies;

class transformerPoint : public host::Component {
public:
    host::Ref<host::SceneObject> actionCamera; ///< carries a lookat component
    host::Ref<host::SceneObject> drivingCamera;
    host::Ref<bodies> b; ///< the body switcher of the truck that entered last
    bool action = false; ///< play the slow-motion shot

    void onTriggerEnter(host::Collider& other) override;
    void PlayAction();
    void resetAll();
    void hideMe();

    static void bind(host::ClassBinder<transformerPoint>& b);
};
