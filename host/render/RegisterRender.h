#pragma once

namespace host {

/// Registers the renderer's component classes (Light, MapView) for scene data.
void registerRenderClasses();

} // namespace host
