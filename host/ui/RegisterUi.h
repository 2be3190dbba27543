#pragma once

namespace host {

/// Registers the UI component classes with the class registry, for scene data.
void registerUiClasses();

} // namespace host
