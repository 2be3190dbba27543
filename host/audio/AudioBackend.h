#pragma once
// Where sounds go. The AudioSystem owns one back end; sources start, re-volume and stop voices
// on it. Volumes given here are final (source volume x master volume, 0 when muted).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace host {

class AudioClip;

using VoiceId = std::uint64_t;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    virtual void start(VoiceId voice, const AudioClip& clip, float volume, bool loop) = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
    /// Stopping a voice that has ended or never started is harmless.
    virtual void stop(VoiceId voice) = 0;
};

/// Plays nothing and remembers what would play: headless runs, tests, and machines without an
/// audio device.
class SilentAudioBackend : public AudioBackend {
public:
    struct Voice {
        VoiceId id;
        std::string clip;
        float volume;
        bool loop;
    };

    const char* name() const override { return "silent"; }
    void start(VoiceId voice, const AudioClip& clip, float volume, bool loop) override;
    void setVolume(VoiceId voice, float volume) override;
    void stop(VoiceId voice) override;

    /// Voices sounding now, in start order.
    const std::vector<Voice>& voices() const { return m_voices; }
    /// Names of every clip started, in order.
    const std::vector<std::string>& started() const { return m_started; }

private:
    std::vector<Voice> m_voices;
    std::vector<std::string> m_started;
};

/// SDL2_mixer on the machine's audio device (SDL_AUDIODRIVER picks the driver). Without a
/// usable device it logs one line and returns a silent back end: no device means silence.
std::unique_ptr<AudioBackend> openMixerAudioBackend();

} // namespace host
