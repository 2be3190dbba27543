#pragma once

namespace host {

/// Registers the renderer's component classes (Light, MiniMap, MiniMapCompass) for scene data.
void registerRenderClasses();

} // namespace host
