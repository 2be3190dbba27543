#pragma once
// Hides its object when a scene event (an animation event or a button) asks.
#include "host/core/Component.h"
#include "host/core/Reflection.h"

class HIDEME : public host::Component {
public:
    void hideMe();

    static void bind(host::ClassBinder<HIDEME>& b);
};
