#pragma once
// Removes its object once `destroyTime` seconds of game time have passed since it started
// counting (so never while time stands still).
#include "host/core/Component.h"
#include "host/core/Reflection.h"

class destroyAfter : public host::Component {
public:
    float destroyTime = 5.0f; ///< game seconds
    float timer = 0;          ///< game seconds counted so far

    void update() override;

    static void bind(host::ClassBinder<destroyAfter>& b);
};
