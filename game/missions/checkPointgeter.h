#pragma once
// The on-screen reset button's handler. Its reset controller links itself in 0.5 s after the
// level starts; a press before that is reported and does nothing.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

class resetPlayer;

class checkPointgeter : public host::Component {
public:
    host::Ref<resetPlayer> resetPlayr;

    void resetMe();

    static void bind(host::ClassBinder<checkPointgeter>& b);
};
