#pragma once
// A way-point volume on the bus's alighting path: a passenger with the tag `myTag` that reaches
// it in order is sent on to the next way point. Arrival is measured against the boarding path's
// length, as on the boarding path.
#include "host/core/Component.h"
#include "host/core/Reflection.h"

#include <string>

class dropIndexChanger : public host::Component {
public:
    int index = 0; ///< position on the path
    std::string myTag;

    void onTriggerEnter(host::Collider& other) override;

    static void bind(host::ClassBinder<dropIndexChanger>& b);
};
