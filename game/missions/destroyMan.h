#pragma once
// Removes a passenger with the tag `myTag` who has walked off the bus into its volume.
#include "host/core/Component.h"
#include "host/core/Reflection.h"

#include <string>

class destroyMan : public host::Component {
public:
    std::string myTag;

    void onTriggerEnter(host::Collider& other) override;

    static void bind(host::ClassBinder<destroyMan>& b);
};
