#pragma once
// A finish line. Whatever enters it stops the truck's drive hard (brake held, wheel torques and
// nitro off); when what entered is the player's truck, the driving sound is silenced, the view
// switches from the chase camera to the look-at camera and the level completes 2 s of game time
// later.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

#include <vector>

namespace host {
class VehicleCamera;
class VehicleController;
class VehicleWheel;
} // namespace host
class lookat;
class nos;

class finish : public host::Component {
public:
    host::Ref<host::VehicleCamera> followCamera;
    host::Ref<host::VehicleController> truckController;
    std::vector<host::Ref<host::VehicleWheel>> wheel_colliders;
    host::Ref<lookat> lookatt; ///< disabled until the truck crosses
    host::Ref<nos> _NOS;

    void onTriggerEnter(host::Collider& other) override;
    void complete();

    static void bind(host::ClassBinder<finish>& b);

private:
    void stopTheDrive();
};
