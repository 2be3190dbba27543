// Legacy clips, particle systems and cameras as the game reads them.
#include "host/anim/Animation.h"
#include "host/anim/Camera.h"
#include "host/anim/ParticleSystem.h"
#include "host/anim/RegisterAnim.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneManager.h"
#include "host/core/SceneObject.h"
#include "tests/support/TestContent.h"

#include <gtest/gtest.h>

namespace {

// Most tests here build their objects in code, so the fixture registers the classes but loads no
// scene.
class Playback : public ::testing::Test {
protected:
    void SetUp() override { host::registerAnimClasses(); }
    // Creates an object holding one component and returns that component; the engine keeps
    // ownership of both.
    template <class T> T& make(const char* name) { return *engine.createObject(name).addComponent<T>(); }
    testing_support::TestContent content;
    host::Engine engine{{content.root().string(), nullptr}};
};

TEST_F(Playback, EveryFieldLoadsFromSceneDataByItsName) {
    content.buildList({"level"});
    // The clip's own wrap mode is Default, so it falls back to the component's ClampForever: time
    // stops at the clip's 0.5 s length and the clip still counts as playing.
    content.scene("level", R"({"objects": [
      {"name": "Chute", "components": [{"type": "Animation", "fields": {"clip": "open", "playAutomatically": true,
        "wrapMode": "ClampForever", "clips": [{"name": "open", "length": 0.5, "wrapMode": "Default"}]}}]},
      {"name": "Flame", "components": [{"type": "ParticleSystem", "fields": {"duration": 2, "looping": false,
        "playOnAwake": false, "startLifetime": 1, "startSpeed": 3, "startSize": 0.5, "startColor": "#FF8000",
        "emissionRate": 40, "simulationSpeed": 2}}]},
      {"name": "Chase", "components": [{"type": "Camera", "fields": {"fieldOfView": 70, "nearClipPlane": 0.1,
        "farClipPlane": 500, "depth": 1, "backgroundColor": "#000000"}},
        {"type": "MeshRenderer", "fields": {"mesh": "capsule", "castShadows": false, "material": null}}]}
    ]})");
    ASSERT_TRUE(engine.scenes().loadSceneNow("level"));
    engine.runFrames(60);
    auto* chute = engine.find("Chute")->getComponent<host::Animation>();
    EXPECT_TRUE(chute->isPlaying("open")) << "played on enable, held at the end";
    EXPECT_FLOAT_EQ(chute->time(), 0.5f);
    // The data turns playOnAwake off, so the system is still idle after all those frames.
    EXPECT_FALSE(engine.find("Flame")->getComponent<host::ParticleSystem>()->isPlaying());
    EXPECT_EQ(host::Camera::main(engine)->fieldOfView, 70);
}

TEST_F(Playback, ClipsPlayOnceOrLoopByTheirWrapMode) {
    auto& anim = make<host::Animation>("Parachute");
    anim.playAutomatically = false;
    anim.wrapMode = host::WrapMode::Loop;
    anim.addClip("Parachuit animation", 1.0f);
    anim.addClip("idle", 0.5f);

    // Overrides the component's Loop for this clip alone; the idle clip keeps following the
    // component.
    ASSERT_TRUE(anim.setWrapMode("Parachuit animation", host::WrapMode::Once));
    ASSERT_TRUE(anim.play("Parachuit animation"));
    engine.runFrames(54, 1.0f / 60); // 0.9 s
    EXPECT_TRUE(anim.isPlaying("Parachuit animation"));
    // Brings the total to 66 frames, or 1.1 s, past the clip's 1 s length.
    engine.runFrames(12, 1.0f / 60);
    EXPECT_FALSE(anim.isPlaying()) << "a once clip stops at its end";

    ASSERT_TRUE(anim.play("idle"));  // takes the component's Loop
    engine.runFrames(45, 1.0f / 60); // 0.75 s
    EXPECT_TRUE(anim.isPlaying("idle"));
    // Looping wraps the time by the clip length: 0.75 s into a 0.5 s clip is 0.25 s into its
    // second pass.
    EXPECT_NEAR(anim.time(), 0.25f, 1e-3);

    engine.setTimeScale(0);
    engine.runFrames(60);
    EXPECT_NEAR(anim.time(), 0.25f, 1e-3) << "clips stand still while the game is paused";

    host::LogCapture log;
    // A failed play returns false and leaves the current clip running.
    EXPECT_FALSE(anim.play("Parachute open"));
    EXPECT_TRUE(anim.isPlaying("idle"));
    EXPECT_TRUE(log.contains("has no clip 'Parachute open'"));
}

TEST_F(Playback, LoopingParticlesWrapTheirPlaybackTimeAndOneShotsEnd) {
    auto& smoke = make<host::ParticleSystem>("Smoke");
    smoke.duration = 1;
    engine.frame(1.0f / 60);
    ASSERT_TRUE(smoke.isPlaying()) << "plays on awake";
    // A reader that keeps the largest time seen notices the wrap (the material ramp does this).
    float largest = 0;
    bool wrapped = false;
    // Seventy frames are about 1.17 s, longer than the 1 s duration, so the time must fall back
    // below the largest value at least once.
    for (int i = 0; i < 70; ++i) {
        engine.frame(1.0f / 60);
        if (smoke.time() > largest)
            largest = smoke.time();
        else
            wrapped = true;
    }
    EXPECT_TRUE(wrapped);
    EXPECT_TRUE(smoke.isPlaying());
    smoke.stop();
    EXPECT_FALSE(smoke.isPlaying());
    // Stopping also rewinds, and does not merely pause.
    EXPECT_EQ(smoke.time(), 0);

    auto& burst = make<host::ParticleSystem>("Fireworks");
    burst.looping = false;
    burst.duration = 0.5f;
    // Emission ends at 0.5 s and a particle born then lives another 0.5 s, so the system as a
    // whole plays for about 1 s.
    burst.startLifetime = 0.5f;
    engine.runFrames(40, 1.0f / 60); // 0.67 s
    EXPECT_TRUE(burst.isPlaying());
    EXPECT_FALSE(burst.isEmitting());
    // In the tail after emission the playback time is held at the duration while the system still
    // counts as playing.
    EXPECT_FLOAT_EQ(burst.time(), 0.5f);
    // Seventy frames in all, about 1.17 s, which is past the 1 s at which the last particle dies.
    engine.runFrames(30, 1.0f / 60);
    EXPECT_FALSE(burst.isPlaying()) << "done once the last particles have lived";
    burst.play();
    EXPECT_TRUE(burst.isEmitting());
}

TEST_F(Playback, TheMainCameraIsTheRenderingOneWithTheHighestDepth) {
    auto& chase = make<host::Camera>("Chase");
    auto& action = make<host::Camera>("Action");
    action.depth = 2;
    EXPECT_EQ(host::Camera::main(engine), &action);
    // A camera drops out of the choice either when its object is inactive, as here, or when the
    // component itself is disabled, as with chase below. With neither left the result is null, so
    // callers must check it.
    action.object().setActive(false);
    EXPECT_EQ(host::Camera::main(engine), &chase);
    chase.setEnabled(false);
    EXPECT_EQ(host::Camera::main(engine), nullptr);
    action.object().setActive(true);
    chase.setEnabled(true);
    EXPECT_EQ(host::Camera::allCameras(engine), (std::vector<host::Camera*>{&chase, &action}));
}

} // namespace
