#pragma once
// A seat on the bus. A boarding passenger (tag "pick") that reaches it while the doors are open
// sits down on it and rides with the bus from then on; it now belongs to the alighting phase
// (tag "drop"), and its pick-up stop counts it as picked up.
#include "host/core/Component.h"
#include "host/core/Reflection.h"

class pleaseSit : public host::Component {
public:
    void onTriggerEnter(host::Collider& other) override;

    static void bind(host::ClassBinder<pleaseSit>& b);
};
