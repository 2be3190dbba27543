// Audio sources on the silent back end: what plays, for how long, and how loud.
#include "host/audio/AudioSource.h"
#include "host/audio/AudioListener.h"
#include "host/audio/AudioSystem.h"
#include "host/audio/RegisterAudio.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneManager.h"
#include "host/core/SceneObject.h"
#include "tests/host/audio/WavBytes.h"
#include "tests/support/TestContent.h"

#include <gtest/gtest.h>

namespace {

// Drives audio sources through engine frames and reads the result from the silent back end, which
// keeps a list of live voices and of started clip names instead of making sound. The fixture
// writes the clips and a scene, adds the audio system, loads the scene and keeps pointers to its
// two sources. Tests then change a source, run frames so that time passes and volumes are passed
// on, and compare the voices. The last test leaves the fixture out to see what happens when no
// system was added.
class Sources : public ::testing::Test {
protected:
    void SetUp() override {
        host::registerAudioClasses();
        content.write("audio/levelMusic.wav", audiotest::wav(2.0f));
        content.write("audio/click.wav", audiotest::wav(0.25f));
        content.buildList({"level"});
        content.scene("level", R"({"objects": [
          {"name": "GameManager", "components": [{"type": "AudioSource", "fields": {
            "clip": "levelMusic", "volume": 0.5, "playOnAwake": false}}]},
          {"name": "Buttons", "components": [{"type": "AudioSource", "fields": {"clip": null, "loop": false,
            "mute": false}}, {"type": "AudioListener"}]}
        ]})");
        // Added before the scene loads, so the sources play through the system the test holds.
        // With none present, the first source would bring up its own.
        system = &engine.addModule(
            std::make_unique<host::AudioSystem>(std::make_unique<host::SilentAudioBackend>()));
        ASSERT_TRUE(engine.scenes().loadSceneNow("level"));
        music = engine.find("GameManager")->getComponent<host::AudioSource>();
        buttons = engine.find("Buttons")->getComponent<host::AudioSource>();
    }
    const host::SilentAudioBackend& out() { return *system->silentBackend(); }
    // Declared before the engine, whose initializer reads the folder's path; the folder is also
    // destroyed after the engine for the same reason.
    testing_support::TestContent content;
    host::Engine engine{{content.root().string(), nullptr}};
    host::AudioSystem* system = nullptr;
    host::AudioSource* music = nullptr;
    host::AudioSource* buttons = nullptr;
};

// The clip lasts 2 s. After 100 frames of 0.019 s it has 0.1 s left, and 10 more frames bring the
// total to 2.09 s, past the end. The zero time scale must not hold it back.
TEST_F(Sources, AClipPlaysForItsLengthInRealTimeEvenWhilePaused) {
    EXPECT_FALSE(music->isPlaying());
    EXPECT_NEAR(music->clip.length(), 2.0f, 1e-4);
    music->play();
    engine.setTimeScale(0);
    engine.runFrames(100, 0.019f); // 1.9 s
    EXPECT_TRUE(music->isPlaying());
    ASSERT_EQ(out().voices().size(), 1u);
    EXPECT_EQ(out().voices()[0].clip, "levelMusic");
    engine.runFrames(10, 0.019f);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(out().voices().empty());
}

TEST_F(Sources, PlayRestartsFromTheStartAndLoopingKeepsGoing) {
    music->loop = true;
    music->play();
    // 3 s into a looping 2 s clip is one full pass plus 1 s, which is the position checked below.
    engine.runFrames(90, 1.0f / 30); // 3 s
    EXPECT_TRUE(music->isPlaying());
    EXPECT_NEAR(music->time(), 1.0f, 1e-3);
    music->play();
    EXPECT_EQ(music->time(), 0);
    EXPECT_EQ(out().voices().size(), 1u) << "the replaced voice was stopped";
    music->stop();
    EXPECT_FALSE(music->isPlaying());
    // The list of started names keeps both plays, even though the first voice was replaced and the
    // second stopped.
    EXPECT_EQ(out().started(), (std::vector<std::string>{"levelMusic", "levelMusic"}));
}

// A voice's volume is the source's volume times the scale given to the call: 0.8 * 0.5 = 0.4 for
// the first and 0.8 * 1.0 = 0.8 for the second. One-shots are counted apart from the source's main
// clip, so isPlaying stays false.
TEST_F(Sources, OneShotsOverlapAtTheirVolumeScaleAndLeaveIsPlayingAlone) {
    const host::AudioClip click = buttons->clip = host::AudioClip::load(engine.content(), "click");
    ASSERT_TRUE(click.valid());
    buttons->volume = 0.8f;
    buttons->playOneShot(click, 0.5f);
    buttons->playOneShot(click, 1.0f);
    EXPECT_FALSE(buttons->isPlaying());
    EXPECT_EQ(buttons->oneShotsPlaying(), 2);
    ASSERT_EQ(out().voices().size(), 2u);
    EXPECT_FLOAT_EQ(out().voices()[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(out().voices()[1].volume, 0.8f);
    EXPECT_FALSE(out().voices()[0].loop);
    // 16 frames of 1/60 s are about 0.267 s, just past the 0.25 s clip.
    engine.runFrames(16, 1.0f / 60);
    EXPECT_EQ(buttons->oneShotsPlaying(), 0);
    EXPECT_TRUE(out().voices().empty());
}

TEST_F(Sources, MasterVolumeAndMuteReachEveryVoiceByTheEndOfTheFrame) {
    music->play();
    buttons->playOneShot(host::AudioClip::silent("beep", 5), 1.0f);
    host::AudioListener::setVolume(engine, 0);
    // The new master volume reaches voices that are already playing when a frame runs, so the
    // frame has to come before the check.
    engine.frame(1.0f / 60);
    for (const auto& v : out().voices())
        EXPECT_EQ(v.volume, 0) << v.clip;
    host::AudioListener::setVolume(engine, 3); // clamped
    EXPECT_EQ(host::AudioListener::volume(engine), 1);
    music->mute = true;
    engine.frame(1.0f / 60);
    // Muting sets the voice to zero but does not end it, so both voices are still listed, in the
    // order they were started.
    ASSERT_EQ(out().voices().size(), 2u);
    EXPECT_EQ(out().voices()[0].volume, 0);
    EXPECT_FLOAT_EQ(out().voices()[1].volume, 1);
}

TEST_F(Sources, DisablingStopsAndEnablingPlaysAgainWhenSetToPlayOnWake) {
    music->playOnAwake = true;
    music->play();
    buttons->playOneShot(host::AudioClip::silent("beep", 5));
    // Two ways of switching off are covered: the whole object for the music, and just the
    // component for the buttons.
    engine.find("GameManager")->setActive(false);
    buttons->setEnabled(false);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(buttons->oneShotsPlaying(), 0);
    EXPECT_TRUE(out().voices().empty());
    // Looked up by path because find sees active objects only, and this one has just been made
    // inactive.
    engine.findPath("GameManager")->setActive(true);
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(Sources, AMissingClipIsReportedAtLoadAndPlaysNothing) {
    content.scene("level", R"({"objects": [
      {"name": "Horn", "components": [{"type": "AudioSource", "fields": {"clip": "airHorn"}}]}]})");
    host::LogCapture log;
    // The load succeeds although the clip is missing: the problem is logged once, with the JSON
    // path of the field, and the source is left with a clip that cannot play.
    ASSERT_TRUE(engine.scenes().loadSceneNow("level"));
    EXPECT_EQ(log.countAtLeast(host::LogLevel::Error), 1u);
    EXPECT_TRUE(log.contains("scenes/level.json: /objects/0/components/0/fields/clip: audio clip"));
    // Looked up afresh, since the fixture's pointers were taken from the scene loaded before this
    // one.
    auto* horn = engine.find("Horn")->getComponent<host::AudioSource>();
    horn->play();
    horn->playOneShot(horn->clip);
    EXPECT_FALSE(horn->isPlaying());
    EXPECT_EQ(horn->oneShotsPlaying(), 0);
}

TEST(AudioWithoutASystem, TheFirstSourceBringsUpASilentOne) {
    testing_support::TestContent content;
    host::Engine engine{{content.root().string(), nullptr}};
    auto* source = engine.createObject("Speaker").addComponent<host::AudioSource>();
    source->clip = host::AudioClip::silent("hum", 1);
    source->play();
    ASSERT_NE(engine.module<host::AudioSystem>(), nullptr);
    ASSERT_NE(engine.module<host::AudioSystem>()->silentBackend(), nullptr);
    EXPECT_TRUE(source->isPlaying());
}

} // namespace
