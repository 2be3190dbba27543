#pragma once

namespace host {

/// Registers the on-screen driving controls (TouchControl, SteeringWheel) and the camera control
/// (CameraCycle) for scene data.
void registerInputClasses();

} // namespace host
