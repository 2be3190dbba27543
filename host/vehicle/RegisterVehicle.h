#pragma once

namespace host {

/// Registers the vehicle components for scene data: VehicleController, VehicleWheel,
/// VehicleCamera, PathFollower, MiniMap, MiniMapCompass.
void registerVehicleClasses();

} // namespace host
