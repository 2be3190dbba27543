/*
 * Registers the component's three references with the class binder; nothing here reads or changes
 * them.
 */
#include "game/missions/myHandController.h"

#include "host/anim/Animator.h"
#include "host/core/SceneObject.h"
#include "host/vehicle/VehicleController.h"

void myHandController::bind(host::ClassBinder<myHandController>& b) {
    FIELD(b, controller);
    FIELD(b, hands);
    FIELD(b, steeringWheel);
}
