// The SDL2_mixer back end: plays on a working driver, falls back to silence without a device.
#include "host/audio/AudioBackend.h"
#include "host/audio/AudioClip.h"
#include "host/core/Content.h"
#include "host/core/Log.h"
#include "tests/host/audio/WavBytes.h"
#include "tests/support/TestContent.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Opens the SDL2_mixer back end under a chosen SDL audio driver, so the outcome does not depend on
// the machine's sound hardware. The helper class sets the driver variable for the length of a test
// and puts the earlier value back at the end. It must be created before the back end is opened,
// because SDL reads the variable when it starts audio.
class DriverEnv {
public:
    explicit DriverEnv(const char* driver) {
        // Copied into a string at once, since the setenv call below may invalidate the pointer
        // getenv returned.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) m_old = old;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~DriverEnv() {
        if (m_old.empty())
            unsetenv("SDL_AUDIODRIVER");
        else
            setenv("SDL_AUDIODRIVER", m_old.c_str(), 1);
    }

private:
    // Empty when the variable was unset, which makes the destructor remove it again.
    std::string m_old;
};

TEST(MixerBackend, NoUsableDeviceMeansSilenceAndOneLine) {
    DriverEnv env("no-such-driver");
    host::LogCapture log;
    auto backend = host::openMixerAudioBackend();
    EXPECT_STREQ(backend->name(), "silent");
    EXPECT_EQ(log.countAtLeast(host::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.contains("no audio device"));
}

TEST(MixerBackend, PlaysStopsAndRevolumesVoicesOnTheDummyDriver) {
    DriverEnv env("dummy");
    testing_support::TestContent content;
    content.write("audio/tick.wav", audiotest::wav(0.5f, 22050));
    // The explicit length of 16 keeps the zero bytes in the string. The filler makes the format
    // chunk claim 0x01010101 bytes where 20 are left.
    content.write("audio/bad.wav", std::string("RIFF\x24\0\0\0WAVEfmt ", 16) + std::string(24, '\x01'));
    const host::Content folder(content.root());
    auto backend = host::openMixerAudioBackend();
    ASSERT_STREQ(backend->name(), "sdl2_mixer");
    const host::AudioClip tick = host::AudioClip::load(folder, "tick");
    ASSERT_TRUE(tick.valid());
    backend->start(1, tick, 0.5f, true);
    backend->start(2, tick, 1.0f, false);
    backend->setVolume(1, 0.1f);
    backend->stop(1);
    // Stopping a voice twice, or one that was never started, must do nothing.
    backend->stop(1);
    backend->stop(99);
    // Clips without a file, and files that are not audio, are skipped, not fatal.
    backend->start(3, host::AudioClip::silent("nothing", 1), 1, false);
    const host::AudioClip bad = host::AudioClip::load(folder, "bad");
    EXPECT_FALSE(bad.valid());
    backend->start(4, bad, 1, false);
}

} // namespace
