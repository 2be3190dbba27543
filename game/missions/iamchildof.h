#pragma once
// Rides with the player truck: at start its object becomes a child of the level's active truck,
// keeping where it stands in the world.
#include "host/core/Component.h"
#include "host/core/Reflection.h"

class iamchildof : public host::Component {
public:
    void start() override;

    static void bind(host::ClassBinder<iamchildof>& b);
};
