#pragma once

namespace host {

/// Registers the on-screen driving controls (TouchControl, SteeringWheel) for scene data.
void registerInputClasses();

} // namespace host
