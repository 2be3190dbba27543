/*
 * Follows the game's scene changes from the splash to the garage by running real loads frame by
 * frame. The fixture writes five small scenes, and tests replace "level" with a scene that holds
 * the loader under test. For the loading overlays, a FrameProbe samples the bar and label in each
 * frame while the test records the load's progress after that frame, and the two series are then
 * compared entry by entry. Loads are slowed to one object per frame so that there are progress
 * values in between to compare.
 */
#include "game/progress/LoadingManager.h"
#include "game/progress/SceneOrder.h"
#include "game/progress/laodingScene.h"
#include "game/progress/loadNextScene.h"
#include "host/core/Log.h"
#include "host/core/SceneManager.h"
#include "host/core/SceneObject.h"
#include "tests/game/progress/ProgressFixture.h"

#include <gtest/gtest.h>

namespace {

using progresstest::FrameProbe;

class SceneFlow : public progresstest::ProgressTest {
protected:
    SceneFlow() {
        // Order sets the build index that the tests rely on: splash 0, startMenu 1, garage 2,
        // levelSelect 3, level 4.
        content.buildList({"splash", "startMenu", "garage", "levelSelect", "level"});
        content.scene("splash",
                      R"({"objects": [{"name": "Splash", "components": [{"type": "SplashManager"}]}]})");
        content.scene("startMenu", R"({"objects": [{"name": "MainMenu"}]})");
        // Twelve objects built one per frame: the progress passes 0.8 exactly (10 of 12 built)
        // before it goes above it.
        content.scene("garage", R"({"objects": [)" + progresstest::plainObjects("G", 12) + "]}");
        content.scene("levelSelect", R"({"objects": [{"name": "LevelSelect"}]})");
        content.scene("level", R"({"objects": [{"name": "Level"}]})");
        // Without this limit the garage could be built in too few frames to show a filling bar.
        engine.scenes().setObjectsPerFrame(1);
    }

    /// An overlay scene at build index 4 whose only loader is `loader` (a component JSON object);
    /// its bar and label are sampled every frame.
    void loadOverlay(const std::string& loader) {
        // Text, image, loader and probe share one object, so the path "Overlay" serves for the
        // loader's fields and for the probe's bar and label alike.
        content.scene(
            "level", R"({"objects": [
            {"name": "Overlay", "components": [{"type": "Text", "fields": {"text": "LOADING"}}, {"type": "Image"},
                )" + loader +
                         R"(, {"type": "FrameProbe", "fields": {"bar": "Overlay", "label": "Overlay"}}]}]})");
        ASSERT_TRUE(engine.scenes().loadSceneNow("level"));
    }
    /// Frames until the garage runs (at most 40); each frame's load progress goes to `progress`.
    void runUntilGarage(const std::shared_ptr<host::SceneLoad>* load, std::vector<float>& progress) {
        // The limit of 40 frames ends the loop when a load never finishes; the assertion below
        // then reports it. Progress is read after the frame, and is skipped when no load was
        // passed.
        for (int f = 0; f < 40 && engine.scenes().activeSceneName() != "garage"; ++f) {
            engine.frame(0.02f);
            if (load && *load) progress.push_back((*load)->progress());
        }
        ASSERT_EQ(engine.scenes().activeSceneName(), "garage");
    }
};

TEST_F(SceneFlow, SplashOpensTheMainMenuAfterFourSeconds) {
    prefs->setInt("PLAYER_CASH", 3000);
    ASSERT_TRUE(engine.scenes().loadSceneNow("splash"));
    // Stops at 3.9 s and then goes on to 4.1 s, so the four-second change is bracketed from both
    // sides.
    engine.runSeconds(3.9f, 0.02f);
    EXPECT_EQ(engine.scenes().activeSceneName(), "splash");
    engine.runSeconds(0.2f, 0.02f);
    EXPECT_EQ(engine.scenes().activeSceneName(), SceneOrder::mainMenuName);
    EXPECT_EQ(prefs->getInt("PLAYER_CASH"), 3000);
}

TEST_F(SceneFlow, DirectLoadersOpenTheirBuildIndex) {
    struct Case {
        const char* component;
        const char* operation; ///< nullptr: the load happens when the component starts
        int buildIndex;
    };
    for (const Case& c :
         {Case{"LoadNextLevel", nullptr, 1}, Case{"Loading", nullptr, 1},
          Case{"loadNextScene", "PlayBtnClick", 2}, Case{"loadNextScene", "BackBtnClick", 1}}) {
        // Rewrites the scene for each case, so every loader starts alone in a fresh level at build
        // index 4.
        content.scene("level", std::string(R"({"objects": [{"name": "Loader", "components": [{"type": ")") +
                                   c.component + R"("}]}]})");
        ASSERT_TRUE(engine.scenes().loadSceneNow("level"));
        engine.frame(0.02f);
        if (c.operation) {
            // A button loader must not leave by itself: after its first frame the level is still
            // active, and only the operation called below starts the load.
            EXPECT_EQ(engine.scenes().activeBuildIndex(), 4);
            ASSERT_TRUE(engine.find("Loader")->getComponent<loadNextScene>()->call(c.operation));
            engine.frame(0.02f);
        }
        EXPECT_EQ(engine.scenes().activeBuildIndex(), c.buildIndex)
            << c.component << " " << (c.operation ? c.operation : "");
    }
}

TEST_F(SceneFlow, DailyRewardPanelOpensAndAchievementsDoNothing) {
    // The panel starts inactive, so only ShowDailyRewardPanel can have opened it. The achievement
    // call is made first and must neither fail nor change the scene.
    content.scene("level", R"({"objects": [{"name": "Reward", "active": false},
        {"name": "Menu", "components": [{"type": "loadNextScene", "fields": {"DailyRewardPanel": "Reward"}}]}]})");
    ASSERT_TRUE(engine.scenes().loadSceneNow("level"));
    auto* menu = engine.find("Menu")->getComponent<loadNextScene>();
    menu->RevealAchievement(3);
    menu->ShowDailyRewardPanel();
    engine.frame(0.02f);
    EXPECT_TRUE(engine.findPath("Reward")->activeSelf());
    EXPECT_EQ(engine.scenes().activeBuildIndex(), 4);
}

TEST_F(SceneFlow, LoadingManagerFillsWithProgressAndIsReadyOnlyAbovePointEight) {
    loadOverlay(
        R"({"type": "LoadingManager", "fields": {"loadingText": "Overlay", "fill": "Overlay", "LevelName": "garage"}})");
    auto* loader = engine.find("Overlay")->getComponent<LoadingManager>();
    std::vector<float> progress;
    // The first frame starts the load. Its progress is recorded here, before the loop, so that
    // entry 0 pairs with the probe's first sample.
    engine.frame(0.02f);
    ASSERT_TRUE(loader->asyncOper);
    // An own share of the load keeps it readable after the garage has replaced the overlay and its
    // loader.
    std::shared_ptr<host::SceneLoad> load = loader->asyncOper;
    progress.push_back(load->progress());
    runUntilGarage(&load, progress);

    // One sample per overlay frame, the last one taken in the frame the garage replaced it.
    ASSERT_EQ(FrameProbe::samples.size(), progress.size());
    bool sawExactlyPointEight = false;
    // The last pair is left out: the probe sampled it before the scenes changed, while the
    // progress was read afterwards.
    for (std::size_t f = 0; f + 1 < progress.size(); ++f) {
        EXPECT_FLOAT_EQ(FrameProbe::samples[f].fill, progress[f]) << "frame " << f;
        // The comparison is strict, so a progress of exactly 0.8 must still show "LOADING". The
        // flag below proves that this value really occurred; otherwise the boundary would go
        // untested.
        EXPECT_EQ(FrameProbe::samples[f].text, progress[f] > 0.8f ? "BE READY" : "LOADING")
            << "progress " << progress[f];
        sawExactlyPointEight |= progress[f] == 0.8f;
    }
    EXPECT_TRUE(sawExactlyPointEight);
    // More than three values between 0.3 and 0.8 show a bar that fills step by step instead of
    // jumping to the end.
    EXPECT_GT(std::count_if(progress.begin(), progress.end(), [](float p) { return p > 0.3f && p < 0.8f; }),
              3);
    // Never held at 0.9: the garage replaces the overlay in the frame its building ends.
    EXPECT_EQ(std::count(progress.begin(), progress.end(), 0.9f), 0);
    EXPECT_EQ(FrameProbe::samples.back().text, "BE READY");
    EXPECT_TRUE(load->isDone());
}

TEST_F(SceneFlow, LaodingSceneShowsProgressThenAFullBarAtPointNine) {
    host::LogCapture log;
    // Index 2 is the garage, the same target that the LoadingManager test reaches by name.
    loadOverlay(R"({"type": "laodingScene", "fields": {"_LoadingBar": "Overlay", "LoadingSceneIndex": 2}})");
    auto* loader = engine.find("Overlay")->getComponent<laodingScene>();
    engine.frame(0.02f);
    EXPECT_TRUE(log.contains("Code over Loading"));
    EXPECT_TRUE(log.contains("No error over"));
    ASSERT_TRUE(loader->AsyOp);
    std::shared_ptr<host::SceneLoad> load = loader->AsyOp;
    std::vector<float> progress{load->progress()};
    runUntilGarage(&load, progress);

    ASSERT_EQ(FrameProbe::samples.size(), progress.size());
    for (std::size_t f = 0; f + 1 < progress.size(); ++f)
        EXPECT_FLOAT_EQ(FrameProbe::samples[f].fill, progress[f]) << "frame " << f;
    // The last progress read while the overlay was still up is below 0.9, so the full bar in the
    // final sample was set in the changing frame and not earlier.
    EXPECT_LT(progress[progress.size() - 2], 0.9f);
    EXPECT_EQ(FrameProbe::samples.back().fill, 1.0f); // the frame that reached 0.9
    EXPECT_GT(std::count_if(progress.begin(), progress.end(), [](float p) { return p > 0.3f && p < 0.9f; }),
              3);
}

TEST_F(SceneFlow, LoaderWithAnUnknownTargetLeavesTheOverlayUp) {
    // One target is a name that is not in the build list, the other an index past its five
    // entries.
    for (const char* loader : {R"({"type": "LoadingManager", "fields": {"LevelName": "nowhere"}})",
                               R"({"type": "laodingScene", "fields": {"LoadingSceneIndex": 9}})"}) {
        // A new capture for each loader, so an error from the first cannot satisfy the check for
        // the second.
        host::LogCapture log;
        loadOverlay(loader);
        engine.runFrames(5);
        EXPECT_EQ(engine.scenes().activeBuildIndex(), 4) << loader;
        EXPECT_GE(log.countAtLeast(host::LogLevel::Error), 1u) << loader;
    }
}

} // namespace
