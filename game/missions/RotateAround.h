#pragma once
// Spins its object about the world's vertical axis through its own position.
#include "host/core/Component.h"
#include "host/core/Reflection.h"

class RotateAround : public host::Component {
public:
    float Speed = 50.0f; ///< degrees per second of game time

    void update() override;

    static void bind(host::ClassBinder<RotateAround>& b);
};
