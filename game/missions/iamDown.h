#pragma once
// On a cargo item. The first time the cargo (tagged "cargo") touches an object tagged "env" it
// comes off its parent, retags itself "change" so that the rule fires only once, hides the reset
// button (a truck reset would leave the fallen cargo behind) and fails the level 3 s of game
// time later.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

namespace host {
class SceneObject;
}

class iamDown : public host::Component {
public:
    host::Ref<host::SceneObject> resetbtn; ///< the object named "reset", if the level has one

    void start() override;
    void onCollisionEnter(const host::Collision& collision) override;
    void fail();

    static void bind(host::ClassBinder<iamDown>& b);
};
