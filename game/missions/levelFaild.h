#pragma once
// A failure volume: the player's truck entering it switches the view to the look-at camera and
// fails the level 3 s of game time later, even if the truck drives out again. Anything else is
// ignored.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

namespace host {
class VehicleCamera;
}
class lookat;

class levelFaild : public host::Component {
public:
    host::Ref<lookat> cam;
    host::Ref<host::VehicleCamera> followCamera;

    void onTriggerEnter(host::Collider& other) override;
    void fail();

    static void bind(host::ClassBinder<levelFaild>& b);
};
