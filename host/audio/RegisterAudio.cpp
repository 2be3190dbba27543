/*
 * Adds AudioSource and AudioListener to the same shared ClassRegistry that registerAnimClasses()
 * fills.
 */
#include "host/audio/RegisterAudio.h"

#include "host/audio/AudioListener.h"
#include "host/audio/AudioSource.h"

namespace host {

void registerAudioClasses() {
    ClassRegistry& r = ClassRegistry::instance();
    REGISTER_CLASS(r, AudioSource);
    REGISTER_CLASS(r, AudioListener);
}

} // namespace host
