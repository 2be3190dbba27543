/*
 * Adds the on-screen controls, the camera cycle and the steering group switch to the shared class
 * registry, through which scene data finds them.
 */
#include "host/input/RegisterInput.h"

#include "host/core/Reflection.h"
#include "host/input/CameraCycle.h"
#include "host/input/MobileControlsSwitch.h"
#include "host/input/SteeringWheel.h"
#include "host/input/TouchControl.h"

namespace host {

void registerInputClasses() {
    auto& r = ClassRegistry::instance();
    REGISTER_CLASS(r, TouchControl);
    REGISTER_CLASS(r, SteeringWheel);
    REGISTER_CLASS(r, CameraCycle);
    REGISTER_CLASS(r, MobileControlsSwitch);
}

} // namespace host
