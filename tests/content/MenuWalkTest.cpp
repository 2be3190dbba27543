// A first run through the real menus, driven by their buttons as a player would press them: the
// splash hands over to the main menu, the player buys a truck in the garage, goes back, and finds
// only the first level open in the level select.
#include "tests/content/ShippedContent.h"

#include "game/ads/AdManager.h"
#include "game/garage/vehicleLockManager.h"
#include "game/menus/MusicManager.h"
#include "game/menus/SettingController.h"
#include "game/progress/PlayerPositionManager.h"
#include "game/progress/PrefKeys.h"
#include "game/truck/TruckSwitchManager.h"
#include "host/core/SceneManager.h"
#include "host/core/SceneObject.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"

namespace {

using content_test::ShippedContent;

// The prefix ends in a slash and is wrapped in std::string where it is used, since two C strings
// cannot be joined with +.
const char* const garageUi = "GarageCanvas/";

class MenuWalk : public ShippedContent {
protected:
    // A missing object or text component gives a marker naming the path, so a comparison fails
    // with a readable message instead of following a null pointer.
    std::string textAt(const std::string& path) {
        host::SceneObject* o = find(path);
        const host::Text* t = o ? o->getComponent<host::Text>() : nullptr;
        return t ? t->text : "<no text at " + path + ">";
    }
    bool shown(const std::string& path) {
        host::SceneObject* o = find(path);
        return o && o->activeInHierarchy();
    }
    // Expects the main menu scene to be active with its main panel showing. A failed ASSERT in
    // here returns from this helper only, and the calling test goes on.
    void openGarageFromTheMainMenu() {
        engine.runFrames(2);
        click("MenuCanvas/MainPanel/Play");
        EXPECT_TRUE(shown("MenuCanvas/LevelPanel"));
        EXPECT_FALSE(shown("MenuCanvas/MainPanel"));
        click("MenuCanvas/LevelPanel/Career");
        ASSERT_TRUE(runUntilScene("garage", 0.5f));
        engine.runFrames(2);
    }
};

TEST_F(MenuWalk, SplashToMenuToGarageToLevelSelectOnAFreshStore) {
    host::LogCapture capture;
    ASSERT_TRUE(engine.scenes().loadSceneNow("splash"));
    // The two waits bracket the 4 s splash: it must still be up at 3.9 s and be gone by about 4.2
    // s.
    engine.runSeconds(3.9f);
    EXPECT_EQ(engine.scenes().activeSceneName(), "splash") << "the splash is up for 4 s";
    ASSERT_TRUE(runUntilScene("startMenu", 0.3f));
    EXPECT_NE(SettingController::_Instance.get(), nullptr) << "the settings controller came along";
    EXPECT_NE(AdManager::Instance.get(), nullptr) << "the ad manager came along";
    EXPECT_NE(MusicManager::instance.get(), nullptr) << "the menu music came along";

    openGarageFromTheMainMenu();
    const vehicleLockManager* garage = engine.findComponent<vehicleLockManager>();
    ASSERT_NE(garage, nullptr);
    EXPECT_TRUE(shown(std::string(garageUi) + "Play")) << "the first truck is owned";
    // The entry is copied, so its name and price stay usable after the garage scene has been left.
    const Vehicle truck2 = garage->cars.at(2);
    // The store gets exactly the price of the truck, so a balance of 0 after the purchase shows
    // that the full price was taken, and taken once.
    PrefKeys::set(*prefs, PrefKeys::PLAYER_CASH, truck2.price);
    // The garage opens on Truck0, so two steps to the right reach Truck2, the entry at index 2 of
    // cars.
    click(std::string(garageUi) + "Right");
    click(std::string(garageUi) + "Right");
    EXPECT_TRUE(shown("Trucks/Truck2"));
    EXPECT_FALSE(shown("Trucks/Truck0"));
    EXPECT_EQ(textAt(std::string(garageUi) + "TruckName"), truck2.Name);
    EXPECT_EQ(textAt(std::string(garageUi) + "PriceHolder/Price"), std::to_string(truck2.price));
    // A truck that is not owned offers no Play button. Buying it swaps Buy for Play, which the
    // checks after the purchase confirm.
    EXPECT_FALSE(shown(std::string(garageUi) + "Play"));
    click(std::string(garageUi) + "Buy");
    engine.runFrames(10);
    EXPECT_EQ(PrefKeys::get(*prefs, PrefKeys::PLAYER_CASH), 0);
    // Ownership is stored as 1 under the truck's own name, and the default of 0 means not bought.
    EXPECT_EQ(prefs->getInt(truck2.Name, 0), 1);
    EXPECT_TRUE(shown(std::string(garageUi) + "Play"));
    EXPECT_FALSE(shown(std::string(garageUi) + "Buy"));
    EXPECT_EQ(textAt(std::string(garageUi) + "TopBar/Cash"), "0");

    click(std::string(garageUi) + "TopBar/Back");
    ASSERT_TRUE(runUntilScene("startMenu"));
    EXPECT_TRUE(shown("MenuCanvas/MainPanel")) << "the menu opens on its main panel again";

    openGarageFromTheMainMenu();
    click(std::string(garageUi) + "Play");
    ASSERT_TRUE(runUntilScene("levelSelect"));
    // Buying truck 2 does not make it the choice for later visits: the reopened garage shows truck
    // 0 again, and pressing Play there selects index 0.
    EXPECT_EQ(TruckSwitchManager::SELECTED_TRUCK, 0) << "the garage opens on the first truck";
    engine.runFrames(10);
    EXPECT_EQ(textAt("LevelCanvas/TopBar/Cash"), "0");
    // No level has been completed on this store, so only card 1 may be pressed. Cards 2 to 15 must
    // be disabled and carry a Lock child.
    for (int n = 1; n <= 15; ++n) {
        const std::string card =
            "LevelCanvas/LevelPager/Page" + std::to_string(n) + "/Level" + std::to_string(n);
        host::SceneObject* o = find(card);
        // This has to be an ASSERT, because the lines below use the pointer.
        ASSERT_NE(o, nullptr);
        const auto* b = o->getComponent<host::Button>();
        ASSERT_NE(b, nullptr) << card;
        EXPECT_EQ(b->isInteractable(), n == 1) << card;
        EXPECT_EQ(o->findChild("Lock") != nullptr, n > 1) << card;
    }
    EXPECT_NE(MusicManager::instance.get(), nullptr) << "menu music plays up to the level select";

    click("LevelCanvas/LevelPager/Page1/Level1");
    // The card number is 1-based and currentLevel 0-based, so card 1 gives 0.
    EXPECT_EQ(PlayerPositionManager::currentLevel, 0);
    ASSERT_TRUE(runUntilScene("level"));
    engine.runFrames(2);
    // The same instance was still present in the level select, so it must have gone on the way
    // into the level.
    EXPECT_EQ(MusicManager::instance.get(), nullptr) << "the menu music stops in the level scene";
    EXPECT_EQ(capture.countAtLeast(host::LogLevel::Warning), 0u) << content_test::warningsAndErrors(capture);
}

// Starts directly in the level select, without the splash or the menus before it, so both ways out
// have to work from there. Back leads to the garage, whose Play button returns to the level
// select, and Home then goes straight to the main menu.
TEST_F(MenuWalk, BackFromTheLevelSelectLandsInTheGarage) {
    ASSERT_TRUE(engine.scenes().loadSceneNow("levelSelect"));
    engine.runFrames(2);
    click("LevelCanvas/TopBar/Back");
    ASSERT_TRUE(runUntilScene("garage", 0.2f));
    engine.runFrames(2);
    click("GarageCanvas/Play");
    ASSERT_TRUE(runUntilScene("levelSelect"));
    engine.runFrames(2);
    click("LevelCanvas/TopBar/Home");
    EXPECT_TRUE(runUntilScene("startMenu", 0.2f));
}

} // namespace
