#pragma once
// Bobs its object up and down along the world's vertical axis between two world heights. It
// sinks first: at or below `Lowerlimit` it turns upwards, at or above `Uperlimit` downwards.
#include "host/core/Component.h"
#include "host/core/Reflection.h"

class SnowManMove : public host::Component {
public:
    float Uperlimit = 0;  ///< world height, metres
    float Lowerlimit = 0; ///< world height, metres
    float MoveSpeed = 0;  ///< metres per second
    bool moveUpward = false;
    bool movedownward = true;

    void start() override;
    void update() override;

    static void bind(host::ClassBinder<SnowManMove>& b);
};
