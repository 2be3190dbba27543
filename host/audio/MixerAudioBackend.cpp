/*
 * Plays voices on SDL2_mixer channels. start() loads or reuses the clip's chunk, takes a free
 * channel and records the link both ways: m_channel maps voice to channel, m_owner maps channel to
 * its latest voice. setVolume() and stop() touch a channel only where both agree. The factory at
 * the end opens the device before it builds this back end, whose destructor closes it, and returns
 * the silent one when opening fails.
 */
#include "host/audio/AudioBackend.h"
#include "host/audio/AudioClip.h"
#include "host/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <unordered_map>

namespace host {

namespace {

constexpr int mixerChannels = 32;

class MixerAudioBackend : public AudioBackend {
public:
    // 0 marks a channel no voice has used; AudioSystem hands out ids from 1.
    MixerAudioBackend() : m_owner(mixerChannels, 0) {}
    ~MixerAudioBackend() override {
        // Channels halt before their chunks are freed, and chunks are freed while the mixer is
        // still open.
        Mix_HaltChannel(-1);
        for (auto& [path, chunk] : m_chunks)
            if (chunk) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    const char* name() const override { return "sdl2_mixer"; }

    void start(VoiceId voice, const AudioClip& clip, float volume, bool loop) override {
        // Clips from AudioClip::silent() are valid but have no path, so both tests are needed.
        if (!clip || clip.path().empty()) return;
        Mix_Chunk* chunk = chunkFor(clip);
        if (!chunk) return;
        // Channel -1 picks the first free one; loop count -1 repeats without end, 0 plays once.
        const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0 || channel >= mixerChannels) return; // every channel busy: this sound is dropped
        Mix_Volume(channel, toMixer(volume));
        // A channel is reused only after its sound ended, so the latest voice started on it owns
        // it; a stop or volume change for an earlier voice is then ignored.
        m_owner[static_cast<std::size_t>(channel)] = voice;
        m_channel[voice] = channel;
    }

    void setVolume(VoiceId voice, float volume) override {
        if (const int c = channelOf(voice); c >= 0) Mix_Volume(c, toMixer(volume));
    }

    void stop(VoiceId voice) override {
        if (const int c = channelOf(voice); c >= 0) Mix_HaltChannel(c);
        m_channel.erase(voice);
    }

private:
    static int toMixer(float volume) {
        // MIX_MAX_VOLUME is 128, so 0.5 becomes 64.
        return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    }

    int channelOf(VoiceId voice) const {
        const auto it = m_channel.find(voice);
        // If voice 7 ended on channel 3 and voice 9 then took it, m_owner[3] is 9 and voice 7
        // yields -1.
        if (it == m_channel.end() || m_owner[static_cast<std::size_t>(it->second)] != voice) return -1;
        return it->second;
    }

    Mix_Chunk* chunkFor(const AudioClip& clip) {
        const std::string path = clip.path().string();
        if (auto it = m_chunks.find(path); it != m_chunks.end()) return it->second;
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) logError("audio clip '" + clip.name() + "' cannot be decoded: " + Mix_GetError());
        m_chunks.emplace(path, chunk); // a failure is kept too, so it is reported once
        return chunk;
    }

    std::map<std::string, Mix_Chunk*> m_chunks;
    std::unordered_map<VoiceId, int> m_channel;
    std::vector<VoiceId> m_owner; ///< voice last started on each channel
};

} // namespace

std::unique_ptr<AudioBackend> openMixerAudioBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logWarning(std::string("no audio device (") + SDL_GetError() + "); sound is silent");
        return std::make_unique<SilentAudioBackend>();
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logWarning(std::string("no audio device (") + Mix_GetError() + "); sound is silent");
        // Undoes the subsystem init here, since no MixerAudioBackend will exist to do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<SilentAudioBackend>();
    }
    Mix_AllocateChannels(mixerChannels);
    const char* driver = SDL_GetCurrentAudioDriver();
    logInfo(std::string("audio: SDL2_mixer on the '") + (driver ? driver : "?") + "' driver");
    return std::make_unique<MixerAudioBackend>();
}

} // namespace host
