#pragma once
// Scene data only: ties the bus driver's hands to the truck's controller and steering wheel for
// whatever animates them. It does nothing itself.
#include "host/core/Component.h"
#include "host/core/Handle.h"
#include "host/core/Reflection.h"

namespace host {
class Animator;
class SceneObject;
class VehicleController;
} // namespace host

class myHandController : public host::Component {
public:
    host::Ref<host::VehicleController> controller;
    host::Ref<host::Animator> hands;
    host::Ref<host::SceneObject> steeringWheel;

    static void bind(host::ClassBinder<myHandController>& b);
};
