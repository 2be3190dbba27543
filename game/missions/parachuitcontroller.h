#pragma once
// Opens a parachute when the player's truck passes through its volume: the parachute object is
// shown and its opening clip plays once.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

namespace host {
class Animation;
class SceneObject;
} // namespace host

class parachuitcontroller : public host::Component {
public:
    host::Ref<host::Animation> anim;
    host::Ref<host::SceneObject> parasuit;

    void onTriggerEnter(host::Collider& other) override;

    static void bind(host::ClassBinder<parachuitcontroller>& b);
};
