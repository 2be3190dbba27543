// The combat missions as a player first meets them: from the main menu to the mission select on a
// fresh store, mission 1 started through the weapon store, its targets shot by tapping them, the
// helicopter reached, and the win unlocking mission 2 of the easy tier.
#include "tests/content/ShippedContent.h"

#include "game/combat/EnemyCounter.h"
#include "game/combat/GamePlayUIController.h"
#include "game/combat/StoreController.h"
#include "game/progress/PrefKeys.h"
#include "host/core/SceneManager.h"
#include "host/core/SceneObject.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"

#include <string>

namespace {

using content_test::ShippedContent;

const std::string menu = "CombatMenuCanvas/";
const std::string mission = "Missions/Mission1/MissionCanvas/";

class CombatWalk : public ShippedContent {
protected:
    bool shown(const std::string& path) {
        host::SceneObject* o = find(path);
        return o && o->activeInHierarchy();
    }
    std::string textAt(const std::string& path) {
        host::SceneObject* o = find(path);
        const host::Text* t = o ? o->getComponent<host::Text>() : nullptr;
        return t ? t->text : "<no text at " + path + ">";
    }
    bool usable(const std::string& path) {
        host::SceneObject* o = find(path);
        const host::Button* b = o ? o->getComponent<host::Button>() : nullptr;
        return b && b->interactable && o->activeInHierarchy();
    }
    void openTheMissionSelect() {
        ASSERT_TRUE(engine.scenes().loadSceneNow("startMenu"));
        engine.runFrames(2);
        click("MenuCanvas/MainPanel/Play");
        click("MenuCanvas/LevelPanel/Combat");
        ASSERT_TRUE(runUntilScene("combatMenu"));
        engine.runFrames(2);
        click(menu + "DifficultyPanel/Missions");
        ASSERT_TRUE(shown(menu + "LevelSelectPanel"));
        engine.runFrames(1);
    }
};

TEST_F(CombatWalk, AFreshStoreOpensOnlyMissionOneOfTheEasyTier) {
    host::LogCapture capture;
    openTheMissionSelect();
    const std::string pages = menu + "LevelSelectPanel/LevelScroller/";
    EXPECT_TRUE(usable(pages + "Page1/Mission1"));
    EXPECT_FALSE(shown(pages + "Page1/Mission1/Lock"));
    for (int n = 2; n <= 10; ++n) {
        const std::string card = pages + "Page" + std::to_string(n) + "/Mission" + std::to_string(n);
        EXPECT_FALSE(usable(card)) << card;
        EXPECT_TRUE(find(card + "/Lock")->activeSelf()) << card;
    }
    click(menu + "LevelSelectPanel/Back");
    EXPECT_TRUE(shown(menu + "DifficultyPanel"));
    click(menu + "DifficultyPanel/Back");
    EXPECT_TRUE(runUntilScene("startMenu"));
    EXPECT_EQ(capture.countAtLeast(host::LogLevel::Warning), 0u) << content_test::warningsAndErrors(capture);
}

TEST_F(CombatWalk, TheSuppliesPanelSendsAPlayerWithoutCoinsToTheNotEnoughPanel) {
    openTheMissionSelect();
    click(menu + "LevelSelectPanel/Back");
    click(menu + "DifficultyPanel/Supplies");
    ASSERT_TRUE(shown(menu + "SuppliesPanel"));
    click(menu + "SuppliesPanel/Window/GrenadesBuy");
    EXPECT_TRUE(shown(menu + "NotEnoughPanel"));
    EXPECT_EQ(PrefKeys::get(*prefs, PrefKeys::TotalGernades), 0);
    click(menu + "NotEnoughPanel/Window/Close");
    EXPECT_FALSE(shown(menu + "NotEnoughPanel"));

    StoreController::Instance->PurchasCoins(150);
    click(menu + "SuppliesPanel/Window/HealthBuy");
    EXPECT_FALSE(shown(menu + "NotEnoughPanel"));
    EXPECT_EQ(PrefKeys::get(*prefs, PrefKeys::HealthBoxes), 1);
    engine.runFrames(1);
    EXPECT_EQ(textAt(menu + "SuppliesPanel/Window/HealthBoxes"), "1");
    click(menu + "SuppliesPanel/Window/Close");
    EXPECT_TRUE(shown(menu + "DifficultyPanel"));
}

TEST_F(CombatWalk, MissionOneIsWonByShootingItsThreeTargetsAndReachingTheHelicopter) {
    host::LogCapture capture;
    openTheMissionSelect();
    click(menu + "LevelSelectPanel/LevelScroller/Page1/Mission1");
    EXPECT_EQ(PrefKeys::get(*prefs, PrefKeys::LevelNumber), 1);
    ASSERT_TRUE(shown(menu + "WeaponPanel"));
    click(menu + "WeaponPanel/Equip");
    ASSERT_TRUE(runUntilScene("combatMission"));
    engine.runFrames(1);

    EnemyCounter* counter = EnemyCounter::_instance.get();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->TotalEnemies, 3);
    EXPECT_EQ(counter->TaskTotal, 1);
    EXPECT_EQ(PrefKeys::get(*prefs, PrefKeys::TotalGernades), 2) << "mission 1's starter supplies";
    EXPECT_EQ(find("Player/Truck0")->transform().position(), find("Starts/Start1")->transform().position());

    engine.runSeconds(4);
    const GamePlayUIController* ui = GamePlayUIController::share.get();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(textAt(mission + "Objective/Window/Text"), ui->LevelObjectiveTxts.at(0));
    click(mission + "Objective/Window/Ok");
    ASSERT_TRUE(shown(mission + "Container"));
    EXPECT_FALSE(find("Missions/Mission2")->activeSelf()) << "only the chosen mission wakes";

    for (int k = 1; k <= 3; ++k) {
        const std::string target = mission + "Container/Target" + std::to_string(k);
        click(target);
        EXPECT_FALSE(shown(target)) << "a shot target goes down";
        EXPECT_TRUE(shown(mission + "Container/Down" + std::to_string(k)));
    }
    EXPECT_EQ(counter->EnemiesLeft, 0);
    ASSERT_TRUE(shown("Tasks/Task1")) << "the helicopter shows once the targets are down";
    EXPECT_FALSE(ui->LevelUpp);

    find("Player/Truck0")->transform().setPosition(find("Tasks/Task1/Helicopter1")->transform().position());
    engine.runSeconds(0.2f);
    EXPECT_EQ(counter->TaskLeft, 0);
    EXPECT_TRUE(ui->LevelUpp);
    engine.runSeconds(GamePlayUIController::levelUpWait + 4);
    EXPECT_TRUE(shown(mission + "LevelUp"));
    EXPECT_EQ(textAt(mission + "LevelUp/Window/Text"), ui->LevelCompleteText.at(0));
    ASSERT_TRUE(shown(mission + "LevelUp/Window/Next"));

    click(mission + "LevelUp/Window/Next");
    EXPECT_EQ(PrefKeys::get(*prefs, PrefKeys::LevelNumber), 2);
    EXPECT_EQ(PrefKeys::get(*prefs, PrefKeys::EasyLevelUnlock), 2);
    EXPECT_EQ(PrefKeys::get(*prefs, PrefKeys::Difficulty), 0);
    ASSERT_TRUE(runUntilScene("combatMenu"));
    engine.runFrames(2);
    click(menu + "DifficultyPanel/Missions");
    engine.runFrames(1);
    EXPECT_TRUE(usable(menu + "LevelSelectPanel/LevelScroller/Page2/Mission2"));
    EXPECT_EQ(capture.countAtLeast(host::LogLevel::Warning), 0u) << content_test::warningsAndErrors(capture);
}

} // namespace
