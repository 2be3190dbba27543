/*
 * Keeps a record of playback requests in memory: starting adds a voice, volume changes and stops
 * find it by id, and the list of started clip names keeps its entry after a stop.
 */
#include "host/audio/AudioBackend.h"
#include "host/audio/AudioClip.h"

#include <algorithm>

namespace host {

void SilentAudioBackend::start(VoiceId voice, const AudioClip& clip, float volume, bool loop) {
    m_voices.push_back({voice, clip.name(), volume, loop});
    m_started.push_back(clip.name());
}

void SilentAudioBackend::setVolume(VoiceId voice, float volume) {
    for (Voice& v : m_voices)
        if (v.id == voice) v.volume = volume;
}

void SilentAudioBackend::stop(VoiceId voice) {
    std::erase_if(m_voices, [&](const Voice& v) { return v.id == voice; });
}

} // namespace host
