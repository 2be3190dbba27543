#pragma once

namespace host {

/// Registers AudioSource and AudioListener for scene data.
void registerAudioClasses();

} // namespace host
