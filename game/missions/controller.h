#pragma once
// A path-follower brake: while the player's truck is in its volume the path follower on its own
// object goes at `stopSpeed`, and at `moveSpeed` once the truck has left.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

namespace host {
class PathFollower;
}

class controller : public host::Component {
public:
    host::Ref<host::PathFollower> mMove; ///< found on its own object at start
    float stopSpeed = 0;                 ///< metres per second
    float moveSpeed = 0;                 ///< metres per second

    void start() override;
    void onTriggerStay(host::Collider& other) override;
    void onTriggerExit(host::Collider& other) override;

    static void bind(host::ClassBinder<controller>& b);

private:
    void setSpeed(float speed);
};
