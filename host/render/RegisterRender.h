#pragma once

namespace host {

/// Registers the renderer's component classes (Light) for scene data.
void registerRenderClasses();

} // namespace host
