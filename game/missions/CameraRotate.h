#pragma once
// Spins its object about its own up axis.
#include "host/core/Component.h"
#include "host/core/Reflection.h"

class CameraRotate : public host::Component {
public:
    float speed = 0; ///< degrees per second of game time

    void update() override;

    static void bind(host::ClassBinder<CameraRotate>& b);
};
