#pragma once
// A slow-motion zone: while the player's truck is inside, game time runs at half speed and a
// look-at camera follows the truck; leaving puts time back to normal speed and the camera away.
// It writes the global time scale directly, so whoever writes it last wins.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

class lookat;

class timeScalee : public host::Component {
public:
    host::Ref<lookat> actionCamera;

    void onTriggerStay(host::Collider& other) override;
    void onTriggerExit(host::Collider& other) override;

    static void bind(host::ClassBinder<timeScalee>& b);
};
