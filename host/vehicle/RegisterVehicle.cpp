/*
 * Adds the vehicle component types to the shared class registry; a new component type needs both
 * its include and its own line here.
 */
#include "host/vehicle/RegisterVehicle.h"

#include "host/vehicle/MiniMap.h"
#include "host/vehicle/MiniMapCompass.h"
#include "host/vehicle/PathFollower.h"
#include "host/vehicle/VehicleCamera.h"
#include "host/vehicle/VehicleController.h"
#include "host/vehicle/VehicleWheel.h"

namespace host {

void registerVehicleClasses() {
    auto& r = ClassRegistry::instance();
    REGISTER_CLASS(r, VehicleController);
    REGISTER_CLASS(r, VehicleWheel);
    REGISTER_CLASS(r, VehicleCamera);
    REGISTER_CLASS(r, PathFollower);
    REGISTER_CLASS(r, MiniMap);
    REGISTER_CLASS(r, MiniMapCompass);
}

} // namespace host
