/*
 * Forwards the static volume calls to the engine's AudioSystem, which of() adds if there is none.
 */
#include "host/audio/AudioListener.h"

#include "host/audio/AudioSystem.h"

namespace host {

float AudioListener::volume(Engine& engine) {
    return AudioSystem::of(engine).masterVolume();
}

void AudioListener::setVolume(Engine& engine, float volume) {
    AudioSystem::of(engine).setMasterVolume(volume);
}

} // namespace host
