#pragma once
// Hides the parachute once the object it carried touches down on anything solid.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

namespace host {
class SceneObject;
}

class off_parachut : public host::Component {
public:
    host::Ref<host::SceneObject> parachuit;

    void onCollisionEnter(const host::Collision& collision) override;

    static void bind(host::ClassBinder<off_parachut>& b);
};
