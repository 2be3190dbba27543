// One run of a player's career through the shipped screens, from the splash: earn cash on the first
// two levels, buy the second truck with it in the garage, upgrade a stat of that truck, then play
// level 1 again and go on to the next level — checking the saved keys at each step.
#include "app/Autopilot.h"
#include "game/progress/GameManager.h"
#include "game/progress/PlayerPositionManager.h"
#include "game/progress/PrefKeys.h"
#include "host/core/SceneManager.h"
#include "host/core/SceneObject.h"
#include "tests/content/LevelFixture.h"

namespace {

class CareerWalk : public content_test::LevelFixture {
protected:
    int cash() { return PrefKeys::get(*prefs, PrefKeys::PLAYER_CASH); }
    int saved(const char* key) { return prefs->getInt(key); }

    /// From the level select, presses level `level`'s card and lets the automatic driver play it.
    void playFromLevelSelect(int level) {
        const std::string n = std::to_string(level);
        click("LevelCanvas/LevelPager/Page" + n + "/Level" + n);
        ASSERT_TRUE(runUntilScene("level", 10));
        driveToTheEnd(level);
    }
    void driveToTheEnd(int level) {
        app::Autopilot pilot(engine, level - 1, kDelta);
        for (int frame = 0; frame < 60 * 300 && !shown("LevelCanvas/Complete"); ++frame) {
            pilot.beforeFrame();
            engine.frame(kDelta);
        }
        ASSERT_TRUE(shown("LevelCanvas/Complete")) << "level " << level << " at " << pilot.progress();
        engine.runFrames(2);
    }
};

TEST_F(CareerWalk, EarnBuyUpgradePlayAndGoOn) {
    ASSERT_TRUE(engine.scenes().loadSceneNow("splash"));
    ASSERT_TRUE(runUntilScene("startMenu", 6));
    EXPECT_EQ(cash(), 0);
    engine.runFrames(2);

    // Main menu -> garage -> level select, first truck.
    click("MenuCanvas/MainPanel/Play");
    click("MenuCanvas/LevelPanel/Career");
    ASSERT_TRUE(runUntilScene("garage", 1));
    engine.runFrames(2);
    EXPECT_EQ(saved("Rookie"), 1) << "the first truck is always owned";
    EXPECT_EQ(saved("Hauler"), 0);
    click("GarageCanvas/Play");
    ASSERT_TRUE(runUntilScene("levelSelect", 5));
    engine.runFrames(2);

    // Level 1, then the next level straight from its end menu: 2000 earned, level 3 open.
    playFromLevelSelect(1);
    EXPECT_EQ(cash(), 1000);
    EXPECT_EQ(saved("levelTwo"), 1);
    EXPECT_EQ(saved("level"), 0);
    EXPECT_EQ(saved("levelNumber"), 1);
    const GameManager* first = GameManager::instance.get();
    click("LevelCanvas/Complete/Window/Next");
    for (int frame = 0; frame < 600 && GameManager::instance.get() == first; ++frame)
        engine.frame(kDelta);
    ASSERT_NE(GameManager::instance.get(), first) << "the next level was not loaded";
    EXPECT_EQ(PlayerPositionManager::currentLevel, 1);
    engine.runFrames(20);
    driveToTheEnd(2);
    EXPECT_EQ(cash(), 2000);
    EXPECT_EQ(saved("levelThree"), 1);

    // Back to the menus and the garage: buy the second truck with what was earned.
    click("LevelCanvas/Complete/Window/Home");
    ASSERT_TRUE(runUntilScene("startMenu", 10));
    engine.runFrames(2);
    click("MenuCanvas/MainPanel/Play");
    click("MenuCanvas/LevelPanel/Career");
    ASSERT_TRUE(runUntilScene("garage", 1));
    engine.runFrames(2);
    click("GarageCanvas/Right");
    engine.runFrames(2);
    click("GarageCanvas/Buy");
    engine.runFrames(2);
    EXPECT_EQ(saved("Hauler"), 1);
    EXPECT_EQ(cash(), 500);

    // Upgrade the handling of the truck just bought: 300 from the 500 left.
    click("GarageCanvas/UpGrade");
    engine.runFrames(12);
    click("GarageCanvas/UpgradePanel/Handling/Buy");
    engine.runFrames(2);
    EXPECT_EQ(saved("handling10"), 1);
    EXPECT_FLOAT_EQ(prefs->getFloat("handling1"), 0.5f);
    EXPECT_EQ(cash(), 200);

    // Play level 1 with it, and go on to the next level.
    click("GarageCanvas/Play");
    ASSERT_TRUE(runUntilScene("levelSelect", 5));
    engine.runFrames(2);
    playFromLevelSelect(1);
    EXPECT_EQ(cash(), 1200);
    const GameManager* replayed = GameManager::instance.get();
    click("LevelCanvas/Complete/Window/Next");
    for (int frame = 0; frame < 600 && GameManager::instance.get() == replayed; ++frame)
        engine.frame(kDelta);
    EXPECT_NE(GameManager::instance.get(), replayed);
    EXPECT_EQ(PlayerPositionManager::currentLevel, 1);
    EXPECT_EQ(cash(), 1200) << "going on pays nothing by itself";
}

} // namespace
