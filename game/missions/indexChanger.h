#pragma once
// A way-point volume on the bus's boarding path. A passenger with the tag `myTag` that reaches
// it in order (its `pointIndex` is this volume's `index`) is sent on to the next way point, and
// counts as arrived past the last one. Marked `thisIsDroper`, it also counts the passenger off
// the bus at its drop-off stop (re-tagged "change" so it is counted once) and lets that stop
// bring the door button back. Passengers reaching it out of order are left as they are.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

#include <string>

class manController;

class indexChanger : public host::Component {
public:
    int index = 0; ///< position on the path
    std::string myTag;
    bool thisIsDroper = false;
    host::Ref<manController> controller; ///< the passenger last seen

    void onTriggerEnter(host::Collider& other) override;

    static void bind(host::ClassBinder<indexChanger>& b);
};
