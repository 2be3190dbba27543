// The combat missions as a player first meets them: from the main menu to the mission select on a
// fresh store, mission 1 started through the weapon store, its targets shot by tapping them, the
// helicopter reached, and the win unlocking mission 2 of the easy tier; and a mission lost to its
// clock.
#include "tests/content/ShippedContent.h"

#include "game/combat/EnemyCounter.h"
#include "game/combat/GamePlayUIController.h"
#include "game/combat/StoreController.h"
#include "game/progress/PrefKeys.h"
#include "host/core/SceneManager.h"
#include "host/core/SceneObject.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "host/ui/UiRect.h"

#include <filesystem>
#include <string>

namespace {

using content_test::ShippedContent;

const std::string menu = "CombatMenuCanvas/";
// Path prefix for the screens of mission 1. Other missions have the same canvas under their own
// number, as `EveryMission` relies on.
const std::string mission = "Missions/Mission1/MissionCanvas/";

// Adds to the shipped-content fixture the questions a player could answer by looking: whether
// something is visible, what it says, and whether it can be pressed. The walks act through clicks
// on object paths and then read the screen and the saved keys.
class CombatWalk : public ShippedContent {
protected:
    // A missing object and one under an inactive parent both count as not shown.
    bool shown(const std::string& path) {
        host::SceneObject* o = find(path);
        return o && o->activeInHierarchy();
    }
    std::string textAt(const std::string& path) {
        host::SceneObject* o = find(path);
        const host::Text* t = o ? o->getComponent<host::Text>() : nullptr;
        // The fallback holds the path, so a failed comparison tells which object had no text
        // instead of showing an empty string.
        return t ? t->text : "<no text at " + path + ">";
    }
    // Needs the button to be both interactable and active along with its parents; a locked card on
    // a visible page is therefore not usable.
    bool usable(const std::string& path) {
        host::SceneObject* o = find(path);
        const host::Button* b = o ? o->getComponent<host::Button>() : nullptr;
        return b && b->interactable && o->activeInHierarchy();
    }
    // Walks the real menus rather than loading `combatMenu` directly, so the way in is tested too.
    // It returns nothing because the ASSERT macros leave the function with a plain return.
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
    // Starts before the first scene is loaded, so warnings from loading are counted along with
    // those from the clicks.
    host::LogCapture capture;
    openTheMissionSelect();
    const std::string pages = menu + "LevelSelectPanel/LevelScroller/";
    EXPECT_TRUE(usable(pages + "Page1/Mission1"));
    EXPECT_FALSE(shown(pages + "Page1/Mission1/Lock"));
    for (int n = 2; n <= 10; ++n) {
        const std::string card = pages + "Page" + std::to_string(n) + "/Mission" + std::to_string(n);
        EXPECT_FALSE(usable(card)) << card;
        // Looks at the lock's own flag, so the answer does not depend on whether the parents of
        // that card are active.
        EXPECT_TRUE(find(card + "/Lock")->activeSelf()) << card;
    }
    click(menu + "LevelSelectPanel/Back");
    EXPECT_TRUE(shown(menu + "DifficultyPanel"));
    click(menu + "DifficultyPanel/Back");
    EXPECT_TRUE(runUntilScene("startMenu"));
    EXPECT_EQ(capture.countAtLeast(host::LogLevel::Warning), 0u) << content_test::warningsAndErrors(capture);
}

// Tries the same panel twice, first with no coins and then with some, to see that the refusal
// depends on the balance and that a refused purchase leaves the saved count at 0.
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

    // Coins are handed to the store object directly, since the walk has no way yet to earn them.
    // 150 is enough for the one health box bought next.
    StoreController::Instance->PurchasCoins(150);
    click(menu + "SuppliesPanel/Window/HealthBuy");
    EXPECT_FALSE(shown(menu + "NotEnoughPanel"));
    EXPECT_EQ(PrefKeys::get(*prefs, PrefKeys::HealthBoxes), 1);
    // The saved key is right as soon as the click returns, but the label is read after a frame has
    // passed.
    engine.runFrames(1);
    EXPECT_EQ(textAt(menu + "SuppliesPanel/Window/HealthBoxes"), "1");
    click(menu + "SuppliesPanel/Window/Close");
    EXPECT_TRUE(shown(menu + "DifficultyPanel"));
}

// Follows the mission's whole chain: the card stores the mission number, the store starts the
// scene, three targets go down, the helicopter appears, the truck reaches it, and the win is saved
// and shows in the menu.
TEST_F(CombatWalk, MissionOneIsWonByShootingItsThreeTargetsAndReachingTheHelicopter) {
    host::LogCapture capture;
    openTheMissionSelect();
    click(menu + "LevelSelectPanel/LevelScroller/Page1/Mission1");
    // The card writes the mission number before the weapon store opens; the mission scene later
    // picks its run by that number.
    EXPECT_EQ(PrefKeys::get(*prefs, PrefKeys::LevelNumber), 1);
    ASSERT_TRUE(shown(menu + "WeaponPanel"));
    click(menu + "WeaponPanel/Equip");
    ASSERT_TRUE(runUntilScene("combatMission"));
    engine.runFrames(1);

    // Fetched after the mission scene has loaded, because the counter belongs to that scene.
    EnemyCounter* counter = EnemyCounter::_instance.get();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->TotalEnemies, 3);
    EXPECT_EQ(counter->TaskTotal, 1);
    EXPECT_EQ(PrefKeys::get(*prefs, PrefKeys::TotalGernades), 2) << "mission 1's starter supplies";
    EXPECT_EQ(find("Player/Truck0")->transform().position(), find("Starts/Start1")->transform().position());

    // Gives the objective window time to show its whole text before it is compared.
    engine.runSeconds(4);
    const GamePlayUIController* ui = GamePlayUIController::share.get();
    ASSERT_NE(ui, nullptr);
    // The list counts from 0 and missions from 1, so mission 1 reads entry 0.
    EXPECT_EQ(textAt(mission + "Objective/Window/Text"), ui->LevelObjectiveTxts.at(0));
    click(mission + "Objective/Window/Ok");
    ASSERT_TRUE(shown(mission + "Container"));
    EXPECT_FALSE(find("Missions/Mission2")->activeSelf()) << "only the chosen mission wakes";

    // Target and Down objects are paired by number: clicking Target2 hides it and shows Down2.
    for (int k = 1; k <= 3; ++k) {
        const std::string target = mission + "Container/Target" + std::to_string(k);
        click(target);
        EXPECT_FALSE(shown(target)) << "a shot target goes down";
        EXPECT_TRUE(shown(mission + "Container/Down" + std::to_string(k)));
    }
    EXPECT_EQ(counter->EnemiesLeft, 0);
    ASSERT_TRUE(shown("Tasks/Task1")) << "the helicopter shows once the targets are down";
    EXPECT_FALSE(ui->LevelUpp);

    // Puts the truck on the helicopter instead of driving there. The short run that follows gives
    // the engine frames in which to notice the arrival.
    find("Player/Truck0")->transform().setPosition(find("Tasks/Task1/Helicopter1")->transform().position());
    engine.runSeconds(0.2f);
    EXPECT_EQ(counter->TaskLeft, 0);
    EXPECT_TRUE(ui->LevelUpp);
    // The wait is taken from the controller's own constant, so changing it does not break the
    // test; the 4 seconds on top leave room for the win text to appear in full.
    engine.runSeconds(GamePlayUIController::levelUpWait + 4);
    EXPECT_TRUE(shown(mission + "LevelUp"));
    EXPECT_EQ(textAt(mission + "LevelUp/Window/Text"), ui->LevelCompleteText.at(0));
    ASSERT_TRUE(shown(mission + "LevelUp/Window/Next"));

    click(mission + "LevelUp/Window/Next");
    // Next moves the chosen mission from 1 to 2 and raises the easy tier's unlock mark to the same
    // number. Difficulty stays 0, so the player remains in that tier.
    EXPECT_EQ(PrefKeys::get(*prefs, PrefKeys::LevelNumber), 2);
    EXPECT_EQ(PrefKeys::get(*prefs, PrefKeys::EasyLevelUnlock), 2);
    EXPECT_EQ(PrefKeys::get(*prefs, PrefKeys::Difficulty), 0);
    ASSERT_TRUE(runUntilScene("combatMenu"));
    EXPECT_EQ(engine.time().timeScale, 1.0f) << "the won mission's stopped time does not follow into the menu";
    engine.runFrames(2);
    click(menu + "DifficultyPanel/Missions");
    // One frame lets the opened panel settle before the card's state is read.
    engine.runFrames(1);
    EXPECT_TRUE(usable(menu + "LevelSelectPanel/LevelScroller/Page2/Mission2"));
    EXPECT_EQ(capture.countAtLeast(host::LogLevel::Warning), 0u) << content_test::warningsAndErrors(capture);
}

// Follows a purchase from refusal to use: without coins Buy leads to the refusal panel, with coins
// it asks for confirmation, and the weapon then equipped decides which truck stands in the
// mission.
TEST_F(CombatWalk, AWeaponBoughtInTheStoreIsThePlayerOfTheMission) {
    openTheMissionSelect();
    click(menu + "LevelSelectPanel/LevelScroller/Page1/Mission1");
    engine.runFrames(1);
    const std::string store = menu + "WeaponPanel/";
    EXPECT_TRUE(shown(store + "Equip")) << "the first weapon is owned";
    click(store + "NextWeapon");
    engine.runFrames(1);
    EXPECT_TRUE(shown(store + "Display/Weapon1"));
    EXPECT_FALSE(shown(store + "Display/Weapon0"));
    // Buy and Equip exclude each other: a weapon not yet owned shows Buy, an owned one shows
    // Equip.
    ASSERT_TRUE(shown(store + "Buy"));
    EXPECT_FALSE(shown(store + "Equip"));
    click(store + "Buy");
    EXPECT_TRUE(shown(menu + "NotEnoughPanel")) << "a fresh store has no coins";
    click(menu + "NotEnoughPanel/Window/Close");

    // Exactly the price of the second weapon: the balance goes from 0 to 500 and is back at 0
    // after the purchase, as checked below.
    StoreController::Instance->PurchasCoins(500);
    click(store + "Buy");
    ASSERT_TRUE(shown(store + "Confirm"));
    click(store + "Confirm/Window/Yes");
    engine.runFrames(1);
    EXPECT_EQ(StoreController::Instance->totalScore, 0);
    // Ownership is saved under the weapon's index, which counts from 0, so the second weapon is
    // `Weapon_1`.
    EXPECT_EQ(prefs->getInt("Weapon_1", 0), 1);
    ASSERT_TRUE(shown(store + "Equip"));
    click(store + "Equip");
    EXPECT_EQ(PrefKeys::get(*prefs, PrefKeys::SlectedWeaponIndex), 1);
    ASSERT_TRUE(runUntilScene("combatMission"));
    engine.runFrames(1);
    // The saved index 1 selects `Truck1`, and `Truck0` has to stay hidden so that a single player
    // stands at the start.
    EXPECT_TRUE(shown("Player/Truck1"));
    EXPECT_FALSE(shown("Player/Truck0"));
    EXPECT_EQ(find("Player/Truck1")->transform().position(), find("Starts/Start1")->transform().position());
}

TEST_F(CombatWalk, PauseHoldsTheMissionAndHomeGoesBackToTheMissionSelect) {
    // Sets the key that a mission card would have written, so the mission can be loaded without
    // walking through the menus.
    PrefKeys::set(*prefs, PrefKeys::LevelNumber, 1);
    ASSERT_TRUE(engine.scenes().loadSceneNow("combatMission"));
    engine.runSeconds(4);
    click(mission + "Objective/Window/Ok");
    click(mission + "Hud/Pause");
    // Checked with no frame in between: pausing takes effect within the click.
    EXPECT_EQ(engine.time().timeScale, 0.0f);
    EXPECT_TRUE(shown(mission + "Pause"));
    EXPECT_FALSE(shown(mission + "Hud"));
    click(mission + "Pause/Window/Resume");
    EXPECT_EQ(engine.time().timeScale, 1.0f);
    EXPECT_TRUE(shown(mission + "Hud"));
    EXPECT_FALSE(shown(mission + "Pause"));

    // Pauses again so that Home is pressed while time is stopped, which is the case where a time
    // scale of 0 could be carried into the menu.
    click(mission + "Hud/Pause");
    click(mission + "Pause/Window/Home");
    EXPECT_TRUE(shown(mission + "LoadBack"));
    ASSERT_TRUE(runUntilScene("combatMenu"));
    EXPECT_EQ(engine.time().timeScale, 1.0f) << "the menu does not open paused";
}

TEST_F(CombatWalk, MissingTheHelicopterBeforeTheClockRunsOutFailsAndHomeOpensARunningMenu) {
    PrefKeys::set(*prefs, PrefKeys::LevelNumber, 1);
    ASSERT_TRUE(engine.scenes().loadSceneNow("combatMission"));
    engine.runSeconds(4);
    click(mission + "Objective/Window/Ok");
    const GamePlayUIController* ui = GamePlayUIController::share.get();
    ASSERT_NE(ui, nullptr);
    // The targets go first, so the clock under test is the one for reaching the helicopter. The
    // truck is then left where it stands.
    for (int k = 1; k <= 3; ++k) click(mission + "Container/Target" + std::to_string(k));
    // The two checks close in on the minute from both sides: at about 55 s the mission must still
    // be running, and at about 65 s it must have failed.
    engine.runSeconds(55);
    EXPECT_FALSE(ui->LevelFaill) << "with the targets down, mission 1 gives a minute to reach the helicopter";
    engine.runSeconds(10);
    EXPECT_TRUE(ui->LevelFaill);
    EXPECT_TRUE(ui->TimeOut);
    // Leaves time for the fail screen to come up and its text to finish, since the end of that
    // text is what sets the time scale to 0.
    engine.runSeconds(8);
    ASSERT_TRUE(shown(mission + "LevelFailed"));
    EXPECT_EQ(engine.time().timeScale, 0.0f) << "the typed fail text stops time";

    click(mission + "LevelFailed/Window/Home");
    ASSERT_TRUE(runUntilScene("combatMenu"));
    EXPECT_EQ(engine.time().timeScale, 1.0f) << "the failed mission's stopped time does not follow into the menu";
}

// Takes a scene name, so the same wiring checks run over the menu and the mission scene.
class CombatScreen : public ShippedContent, public ::testing::WithParamInterface<std::string> {};

TEST_P(CombatScreen, ItsPicturesExistItsButtonsActAndTheyLieOnTheReferenceCanvas) {
    PrefKeys::set(*prefs, PrefKeys::LevelNumber, 1);
    ASSERT_TRUE(engine.scenes().loadSceneNow(GetParam()));
    for (host::SceneObject* root : engine.roots()) {
        // An image without a sprite name is skipped; a named one must have a file of that name,
        // ending in .png, in the textures folder.
        for (const host::Image* image : root->getComponentsInChildren<host::Image>(true))
            if (!image->sprite.empty()) {
                EXPECT_TRUE(std::filesystem::is_regular_file(content_test::contentRoot() + "/textures/" +
                                                             image->sprite + ".png"))
                    << image->object().path() << ": " << image->sprite;
            }
        for (const host::Button* b : root->getComponentsInChildren<host::Button>(true)) {
            EXPECT_FALSE(b->onClick.bindings().empty()) << b->object().path();
            const host::UiRect* rect = b->object().getComponent<host::UiRect>();
            // The rectangle is used right below, so a button without one ends the test here
            // instead of reading through a null pointer.
            ASSERT_NE(rect, nullptr) << b->object().path();
            const host::Rect r = rect->computeRect();
            // The whole rectangle must fit in 1280 by 720, not just its corner: a button at x 1200
            // with width 100 ends at 1300 and fails.
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= 1280 && r.y + r.height <= 720)
                << b->object().path() << " at " << r.x << "," << r.y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Combat, CombatScreen, ::testing::Values("combatMenu", "combatMission"),
                         [](const auto& test) { return test.param; });

// What a mission is expected to hold: its number counting from 1, its targets, and the helicopters
// to reach.
struct MissionContent {
    int mission;
    int enemies;
    int tasks;
};

class EveryMission : public ShippedContent, public ::testing::WithParamInterface<MissionContent> {};

// Compares three things that must agree for a mission to be winnable: the numbers expected here,
// the totals the counter holds, and the objects really placed in the scene.
TEST_P(EveryMission, WakesItsOwnRunWithOneTargetPerEnemyAndOneHelicopterPerTask) {
    const auto [n, enemies, tasks] = GetParam();
    const std::string number = std::to_string(n);
    PrefKeys::set(*prefs, PrefKeys::LevelNumber, n);
    // Started before the load, so that a failed load can print the messages that explain it.
    host::LogCapture capture;
    ASSERT_TRUE(engine.scenes().loadSceneNow("combatMission")) << content_test::warningsAndErrors(capture);
    engine.runSeconds(0.5f);
    EXPECT_EQ(capture.countAtLeast(host::LogLevel::Warning), 0u) << content_test::warningsAndErrors(capture);

    // Looks at all ten missions, so a second one left awake is caught as well as the chosen one
    // staying asleep.
    for (int other = 1; other <= 10; ++other)
        EXPECT_EQ(find("Missions/Mission" + std::to_string(other))->activeSelf(), other == n) << other;
    const EnemyCounter* counter = EnemyCounter::_instance.get();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->TotalEnemies, enemies);
    EXPECT_EQ(counter->TaskTotal, tasks);
    EXPECT_EQ(find("Player/Truck0")->transform().position(),
              find("Starts/Start" + number)->transform().position());

    const host::SceneObject* container = find("Missions/Mission" + number + "/MissionCanvas/Container");
    ASSERT_NE(container, nullptr);
    // Counts buttons whose name begins with "Target"; other buttons in the container do not add to
    // the sum.
    int targets = 0;
    for (const host::Button* b : container->getComponentsInChildren<host::Button>(true))
        targets += b->object().name().starts_with("Target") ? 1 : 0;
    EXPECT_EQ(targets, enemies);
    // Tasks are counted as direct children, so an object added beside the helicopters under this
    // node would change the result.
    EXPECT_EQ(find("Tasks/Task" + number)->childCount(), static_cast<std::size_t>(tasks));
}

// Read as mission, enemies, tasks: `{4, 4, 2}` is mission 4 with four targets and two helicopters.
// A change to a mission's content needs the matching change here.
INSTANTIATE_TEST_SUITE_P(Combat, EveryMission,
                         ::testing::Values(MissionContent{1, 3, 1}, MissionContent{2, 4, 1},
                                           MissionContent{3, 5, 1}, MissionContent{4, 4, 2},
                                           MissionContent{5, 6, 2}, MissionContent{6, 7, 2},
                                           MissionContent{7, 8, 2}, MissionContent{8, 8, 2},
                                           MissionContent{9, 8, 2}, MissionContent{10, 10, 2}),
                         [](const auto& test) { return "Mission" + std::to_string(test.param.mission); });

} // namespace
