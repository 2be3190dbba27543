/*
 * Keeps its own clocks for one main voice and a list of one-shots, and tells the AudioSystem's
 * back end when each starts and stops. system() joins the AudioSystem once; play() and
 * playOneShot() start voices, update() ends them when their time has run out, and syncVolume()
 * resends volumes. The back end interface reports no end of a sound, so isPlaying() and
 * oneShotsPlaying() rest on these clocks.
 */
#include "host/audio/AudioSource.h"

#include "host/audio/AudioSystem.h"
#include "host/core/Engine.h"

#include <algorithm>
#include <cmath>

namespace host {

// A null m_system means the source never joined, so it has no voices to stop. Otherwise it must
// leave the list, or lateFrame() would call through a dangling pointer.
AudioSource::~AudioSource() {
    if (!m_system) return;
    if (m_voice) m_system->backend().stop(m_voice);
    for (const OneShot& s : m_oneShots)
        m_system->backend().stop(s.voice);
    m_system->removeSource(*this);
}

AudioSystem& AudioSource::system() {
    if (!m_system) {
        m_system = &AudioSystem::of(engine());
        m_system->addSource(*this);
    }
    return *m_system;
}

float AudioSource::effectiveVolume(float scale) const {
    if (mute) return 0;
    const float master = m_system ? m_system->masterVolume() : 1.0f;
    // Volume is clamped before scaling, so 1.5 at scale 0.5 and master 0.8 gives 0.4, not 0.6. The
    // >= tests also turn NaN into 0.
    const float v = (volume >= 0 ? std::min(volume, 1.0f) : 0.0f) * scale * master;
    return v >= 0 ? std::min(v, 1.0f) : 0.0f;
}

void AudioSource::play() {
    AudioSystem& sys = system();
    if (m_voice) sys.backend().stop(m_voice);
    m_voice = 0;
    m_time = 0;
    m_playing = static_cast<bool>(clip);
    if (!m_playing) return;
    // A restart gets a new id, so the back end can tell it from the voice just stopped.
    m_voice = sys.newVoiceId();
    m_voiceLoops = loop;
    sys.backend().start(m_voice, clip, effectiveVolume(), loop);
}

void AudioSource::stop() {
    if (m_voice && m_system) m_system->backend().stop(m_voice);
    m_voice = 0;
    m_playing = false;
    m_time = 0;
}

void AudioSource::playOneShot(const AudioClip& oneShot, float volumeScale) {
    if (!oneShot) return;
    AudioSystem& sys = system();
    const VoiceId voice = sys.newVoiceId();
    sys.backend().start(voice, oneShot, effectiveVolume(volumeScale), false);
    m_oneShots.push_back({voice, oneShot.length(), volumeScale});
}

void AudioSource::stopOneShots() {
    if (m_system)
        for (const OneShot& s : m_oneShots)
            m_system->backend().stop(s.voice);
    m_oneShots.clear();
}

// Joining the audio system on wake (scene load) rather than on first play keeps the module list
// from growing while a physics callback plays a sound.
void AudioSource::awake() {
    system();
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() {
    stop();
    stopOneShots();
}

void AudioSource::onDestroy() {
    stop();
    stopOneShots();
}

void AudioSource::update() {
    // Sound runs on real time: it goes on at time scale 0, like the music behind a pause menu.
    const float dt = engine().time().unscaledDeltaTime;
    if (m_playing) {
        m_time += dt;
        const float length = clip.length();
        if (m_time >= length) {
            // The length test keeps a zero-length clip out of fmod; it stops here even when
            // looping.
            if (loop && length > 0) {
                // Looping switched on after a voice started without it: start it anew.
                if (!m_voiceLoops)
                    play();
                else
                    m_time = std::fmod(m_time, length);
            } else {
                stop();
            }
        }
    }
    // One-shots are added only after system() has set m_system, so it isn't null inside this loop.
    std::erase_if(m_oneShots, [&](OneShot& s) {
        s.remaining -= dt;
        if (s.remaining > 0) return false;
        m_system->backend().stop(s.voice);
        return true;
    });
}

void AudioSource::syncVolume() {
    if (!m_system) return;
    if (m_voice) m_system->backend().setVolume(m_voice, effectiveVolume());
    for (const OneShot& s : m_oneShots)
        m_system->backend().setVolume(s.voice, effectiveVolume(s.scale));
}

} // namespace host
