#pragma once
// The towing settings of a trailer: the chase-camera placement that fits the longer rig, applied
// when the trailer is hitched.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

namespace host {
class VehicleCamera;
}

class trailerAttached : public host::Component {
public:
    bool attached = false; ///< the trailer is hitched
    host::Ref<host::VehicleCamera> mCamera;
    float height = 0;   ///< metres above the truck, while towing
    float distance = 0; ///< metres behind the truck, while towing

    /// Puts the chase camera at the towing height and distance.
    void setCamera();

    static void bind(host::ClassBinder<trailerAttached>& b);
};
