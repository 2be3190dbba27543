#pragma once
// The engine's audio: the back end sounds go to and the master (listener) volume. Sources keep
// their own playback clocks in real time (sound goes on while the game is paused) and tell the
// back end when to start and stop; each frame the system pushes the sources' final volumes.
#include "host/audio/AudioBackend.h"
#include "host/core/Engine.h"

#include <memory>
#include <vector>

namespace host {

class AudioSource;

class AudioSystem : public EngineModule {
public:
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
    ~AudioSystem() override;

    /// The engine's audio system; one with the silent back end is added if there is none yet.
    /// Not to be called from another module's frame hooks (the module list is being walked).
    static AudioSystem& of(Engine& engine);

    AudioBackend& backend() { return *m_backend; }
    /// The back end as the silent one, or null when another is in use (tests).
    SilentAudioBackend* silentBackend();

    float masterVolume() const { return m_masterVolume; }
    /// Clamped to 0..1; applied to every playing voice at the end of the frame.
    void setMasterVolume(float volume);

    // Used by AudioSource
    VoiceId newVoiceId() { return m_nextVoice++; }
    void addSource(AudioSource& source);
    void removeSource(AudioSource& source);

    void lateFrame() override;

private:
    std::unique_ptr<AudioBackend> m_backend;
    float m_masterVolume = 1;
    VoiceId m_nextVoice = 1;
    std::vector<AudioSource*> m_sources; ///< live sources; each removes itself on destroy
};

} // namespace host
