// Clip lengths come from the WAV header; bad files are reported, never trusted.
#include "host/audio/AudioClip.h"
#include "host/core/Content.h"
#include "tests/host/audio/WavBytes.h"
#include "tests/support/TestContent.h"

#include <gtest/gtest.h>

namespace {

using audiotest::wav;

// Feeds generated WAV bytes to AudioClip, first straight to the header parser and then as named
// files in a content folder. The parser answers with a length in seconds, or with a negative
// number and an error text. Loading by name turns that into a valid or invalid clip and puts the
// file's path in front of the parser's error.
TEST(AudioClipHeader, LengthIsTheDataChunkOverTheByteRate) {
    // In the cut-short case 8000 data bytes remain after the 44-byte header. At 8000 Hz and 2
    // bytes a sample that is 0.5 s, although the header still claims 2 s.
    struct Case {
        const char* what;
        std::string bytes;
        float length; ///< negative: rejected
        const char* error;
    } cases[] = {
        {"plain", wav(1.5f), 1.5f, ""},
        {"odd-sized chunk before the data", wav(0.25f, 22050, "INFOabc"), 0.25f, ""},
        {"data cut short", wav(2.0f).substr(0, 44 + 8000), 0.5f, ""},
        {"empty", "", -1, "not a RIFF/WAVE file"},
        {"another RIFF type", "RIFF\x04\0\0\0AVI ", -1, "not a RIFF/WAVE file"},
        {"no format", std::string("RIFF\x0c\0\0\0WAVEdata\0\0\0\0", 20), -1,
         "data chunk before the format chunk"},
        {"compressed",
         [] {
             std::string w = wav(1.0f);
             // Byte 20 is the low byte of the format tag: 12 bytes of RIFF header come first, then
             // 8 of chunk name and size.
             w[20] = 2; // ADPCM
             return w;
         }(),
         -1, "not PCM audio"},
        {"header only", wav(1.0f).substr(0, 36), -1, "no data chunk"},
    };
    for (const Case& c : cases) {
        std::string error;
        const float length = host::AudioClip::wavLength(c.bytes, &error);
        if (c.length < 0) {
            EXPECT_LT(length, 0) << c.what;
            EXPECT_EQ(error, c.error) << c.what;
        } else {
            EXPECT_NEAR(length, c.length, 1e-4) << c.what;
        }
    }
}

TEST(AudioClipHeader, LoadingByNameFindsTheFileOrSaysWhy) {
    testing_support::TestContent content;
    content.write("audio/click.wav", wav(0.125f));
    content.write("audio/broken.wav", "not audio at all");
    const host::Content folder(content.root());

    std::string error;
    host::AudioClip click = host::AudioClip::load(folder, "click", &error);
    EXPECT_TRUE(click.valid());
    EXPECT_NEAR(click.length(), 0.125f, 1e-4);
    EXPECT_EQ(click.name(), "click");

    host::AudioClip missing = host::AudioClip::load(folder, "horn", &error);
    EXPECT_FALSE(missing.valid());
    // A clip that failed to load still carries the name it was asked for.
    EXPECT_EQ(missing.name(), "horn");
    EXPECT_NE(error.find("audio clip"), std::string::npos) << error;

    host::AudioClip broken = host::AudioClip::load(folder, "broken", &error);
    EXPECT_FALSE(broken.valid());
    EXPECT_NE(error.find("audio/broken.wav: not a RIFF/WAVE file"), std::string::npos) << error;

    EXPECT_FALSE(host::AudioClip::load(folder, "../secrets", &error).valid());
}

} // namespace
