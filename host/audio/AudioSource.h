#pragma once
// A sound emitter. One main clip (play, stop, loop) plus any number of overlapping one-shots.
//
// Playback runs on real time, so music goes on while the game is paused; a source whose object
// is deactivated or which is disabled stops, and plays again on enable when playOnAwake is set.
// isPlaying covers the main clip only; one-shots are fire-and-forget.
#include "host/audio/AudioBackend.h"
#include "host/audio/AudioClip.h"
#include "host/core/Component.h"
#include "host/core/Reflection.h"

#include <vector>

namespace host {

class AudioSystem;

class AudioSource : public Component {
public:
    AudioClip clip;
    float volume = 1; ///< 0..1 (values outside are clamped when used)
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;

    AudioSource() = default;
    ~AudioSource() override;

    /// Plays `clip` from its start (restarting it if it plays). An invalid clip plays nothing.
    void play();
    void stop();
    bool isPlaying() const { return m_playing; }
    /// Seconds into the main clip.
    float time() const { return m_time; }
    /// Plays `oneShot` once over whatever else sounds, at volume x volumeScale.
    void playOneShot(const AudioClip& oneShot, float volumeScale = 1);
    /// One-shots still sounding.
    int oneShotsPlaying() const { return static_cast<int>(m_oneShots.size()); }
    /// What goes to the back end: volume x master volume, 0 when muted.
    float effectiveVolume(float scale = 1) const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void update() override;
    /// Pushes volumes to the back end (AudioSystem::lateFrame).
    void syncVolume();

    static void bind(ClassBinder<AudioSource>& b) {
        FIELD(b, clip);
        FIELD(b, volume);
        FIELD(b, loop);
        FIELD(b, playOnAwake);
        FIELD(b, mute);
        METHOD(b, play);
        METHOD(b, stop);
    }

private:
    struct OneShot {
        VoiceId voice;
        float remaining; ///< seconds
        float scale;
    };
    AudioSystem& system();
    void stopOneShots();
    AudioSystem* m_system = nullptr;
    bool m_playing = false;
    float m_time = 0;
    VoiceId m_voice = 0;
    bool m_voiceLoops = false; ///< the main voice was started looping
    std::vector<OneShot> m_oneShots;
};

} // namespace host
