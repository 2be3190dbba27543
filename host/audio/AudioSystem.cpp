/*
 * Owns the back end and lists the sources without owning them. Sources join and leave through
 * addSource() and removeSource(), and lateFrame() has each push its volume, which is how a new
 * master volume reaches running voices.
 */
#include "host/audio/AudioSystem.h"

#include "host/audio/AudioSource.h"

#include <algorithm>

namespace host {

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend)
    : m_backend(backend ? std::move(backend) : std::make_unique<SilentAudioBackend>()) {}

AudioSystem::~AudioSystem() = default;

// The first call on an engine without an AudioSystem settles it on silence, so a system with a
// mixer back end has to be added before that.
AudioSystem& AudioSystem::of(Engine& engine) {
    if (AudioSystem* a = engine.module<AudioSystem>()) return *a;
    return engine.addModule(std::make_unique<AudioSystem>(std::make_unique<SilentAudioBackend>()));
}

SilentAudioBackend* AudioSystem::silentBackend() {
    return dynamic_cast<SilentAudioBackend*>(m_backend.get());
}

void AudioSystem::setMasterVolume(float volume) {
    // NaN fails the >= test and becomes 0.
    m_masterVolume = volume >= 0 ? std::min(volume, 1.0f) : 0.0f;
}

void AudioSystem::addSource(AudioSource& source) {
    if (std::find(m_sources.begin(), m_sources.end(), &source) == m_sources.end())
        m_sources.push_back(&source);
}

void AudioSystem::removeSource(AudioSource& source) {
    std::erase(m_sources, &source);
}

void AudioSystem::lateFrame() {
    for (AudioSource* s : m_sources)
        s->syncVolume();
}

} // namespace host
