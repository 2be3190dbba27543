/*
 * Drives scene loading through a running engine: immediate loads, loads queued until the end of a
 * frame, and background loads spread over several frames. The fixture writes three small JSON
 * scenes, and the tests then run frames and check which objects exist and which scene is active.
 * Component callbacks leave "label:event" strings in the static Recorder::log, so their order can
 * be read even after the objects are gone. That log is shared between tests, so it has to be
 * cleared before each one.
 */
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneManager.h"
#include "host/core/SceneObject.h"
#include "tests/host/core/CoreTestClasses.h"
#include "tests/support/TestContent.h"

#include <gtest/gtest.h>

using coretest::Recorder;

namespace {

// Only later objects get a number, so sceneWith("M", 6) names them M, M1 to M5. The label stays
// "M" for all six, which makes their log entries identical.
std::string sceneWith(const std::string& objectName, int objects = 1) {
    std::string s = R"({"objects": [)";
    for (int i = 0; i < objects; ++i)
        s += std::string(i ? "," : "") + R"({"name": ")" + objectName + (i ? std::to_string(i) : "") +
             R"(", "components": [{"type": "Recorder", "fields": {"label": ")" + objectName + R"("}}]})";
    return s + "]}";
}

class Scenes : public ::testing::Test {
protected:
    void SetUp() override {
        coretest::registerCoreTestClasses();
        Recorder::log.clear();
        // List order gives the build index: splash is 0, startMenu 1, garage 2, so 3 is the first
        // index out of range.
        content.buildList({"splash", "startMenu", "garage"});
        content.scene("splash", sceneWith("S"));
        content.scene("startMenu", sceneWith("M", 6));
        content.scene("garage", sceneWith("G"));
    }
    testing_support::TestContent content;
    // Declared after content because its initializer reads content.root(); it is also destroyed
    // first.
    host::Engine engine{{content.root().string(), nullptr}};
};

TEST_F(Scenes, LoadByNameOrIndexSwitchesAtEndOfFrame) {
    ASSERT_TRUE(engine.scenes().loadSceneNow("splash"));
    EXPECT_EQ(engine.scenes().activeBuildIndex(), 0);
    ASSERT_TRUE(engine.scenes().loadScene(2));
    EXPECT_NE(engine.find("S"), nullptr); // still the splash during this frame
    engine.frame(0.02f);
    EXPECT_EQ(engine.scenes().activeSceneName(), "garage");
    EXPECT_EQ(engine.find("S"), nullptr);
    EXPECT_NE(engine.find("G"), nullptr);
    EXPECT_NE(std::find(Recorder::log.begin(), Recorder::log.end(), "S:destroy"), Recorder::log.end());
}

TEST_F(Scenes, UnknownNamesAndIndicesLogAndLeaveTheSceneRunning) {
    ASSERT_TRUE(engine.scenes().loadSceneNow("splash"));
    host::LogCapture capture;
    EXPECT_FALSE(engine.scenes().loadScene("nowhere"));
    EXPECT_FALSE(engine.scenes().loadScene(7));
    EXPECT_FALSE(engine.scenes().loadScene(-1));
    EXPECT_EQ(engine.scenes().loadSceneAsync("../../etc/passwd"), nullptr);
    EXPECT_EQ(engine.scenes().loadSceneAsync(3), nullptr);
    engine.runFrames(3);
    // One error for each of the five refused calls; the three frames add none.
    EXPECT_EQ(capture.countAtLeast(host::LogLevel::Error), 5u);
    EXPECT_EQ(engine.scenes().activeSceneName(), "splash");
    EXPECT_NE(engine.find("S"), nullptr);
}

TEST_F(Scenes, HeldBackLoadStopsAtExactlyPointNineAndActivatesOnRelease) {
    ASSERT_TRUE(engine.scenes().loadSceneNow("splash"));
    // Six objects at two per frame need several frames, which gives the partial progress readings
    // counted below.
    engine.scenes().setObjectsPerFrame(2);
    auto load = engine.scenes().loadSceneAsync("startMenu");
    ASSERT_TRUE(load);
    load->allowActivation = false;
    std::vector<float> seen;
    for (int i = 0; i < 10; ++i) {
        engine.frame(0.02f);
        seen.push_back(load->progress());
    }
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_GT(std::count_if(seen.begin(), seen.end(), [](float p) { return p > 0 && p < 0.9f; }), 1);
    // Compared exactly, not approximately: a held load must report 0.9f itself, so callers can
    // test for that value.
    EXPECT_EQ(seen.back(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(engine.scenes().activeSceneName(), "splash"); // the old scene keeps running
    EXPECT_EQ(engine.find("M"), nullptr);

    load->allowActivation = true;
    engine.frame(0.02f);
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(engine.scenes().activeBuildIndex(), 1);
    EXPECT_NE(engine.find("M5"), nullptr);
}

TEST_F(Scenes, SceneComponentsAreAllWokenBeforeAnyIsEnabledOrStarted) {
    ASSERT_TRUE(engine.scenes().loadSceneNow("startMenu"));
    engine.frame(0.02f);
    // Six objects with three callbacks each make 18 entries: 0 to 5 awake, 6 to 11 enable, and
    // start from 12.
    ASSERT_GE(Recorder::log.size(), 18u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Recorder::log[static_cast<std::size_t>(i)], "M:awake");
    for (int i = 6; i < 12; ++i) EXPECT_EQ(Recorder::log[static_cast<std::size_t>(i)], "M:enable");
    EXPECT_EQ(Recorder::log[12], "M:start");
}

TEST_F(Scenes, PersistentObjectsSurviveLoadsAndOthersDoNot) {
    ASSERT_TRUE(engine.scenes().loadSceneNow("splash"));
    auto& keeper = engine.createObject("Keeper");
    engine.dontDestroyOnLoad(keeper);
    engine.createObject("Temp");
    engine.scenes().loadScene("garage");
    engine.frame(0.02f);
    EXPECT_NE(engine.find("Keeper"), nullptr);
    EXPECT_EQ(engine.find("Temp"), nullptr);
}

TEST_F(Scenes, FailedBackgroundLoadKeepsTheOverlayScene) {
    // Replaces the garage scene from SetUp before anything loads it; the class "Nope" is not
    // registered.
    content.scene("garage", R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})");
    ASSERT_TRUE(engine.scenes().loadSceneNow("splash"));
    host::LogCapture capture;
    auto load = engine.scenes().loadSceneAsync("garage");
    engine.runFrames(5);
    EXPECT_TRUE(load->failed());
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(engine.scenes().activeSceneName(), "splash");
    EXPECT_TRUE(capture.contains("scenes/garage.json: /objects/0/components/0/type: unknown component class \"Nope\""));
}

} // namespace
