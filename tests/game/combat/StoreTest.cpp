/*
 * Opens a small store scene and checks weapon browsing, buying and equipping, the supplies, the
 * panels for too few coins and no network, and the saved balance. Store handles the weapons,
 * StoreController the coins and supplies, and StorePanel tests its own prices before it passes a
 * purchase on. A refused purchase opens the insufficient-amount panel, which stops time until it
 * is closed. State goes through the preferences, so tests save their values before openStore and
 * read the results back by key.
 */
#include "game/combat/Store.h"
#include "game/combat/StoreController.h"
#include "game/combat/StorePanel.h"
#include "game/combat/UnsufficienctAmountPanel.h"
#include "game/menus/ConnectionavailabiltyModified.h"
#include "game/combat/WeaponDemoAnimtion.h"
#include "host/anim/Animation.h"
#include "host/core/SceneManager.h"
#include "host/device/Device.h"
#include "host/ui/Image.h"
#include "tests/game/combat/CombatFixture.h"

#include <filesystem>

namespace {

// The price list in openStore needs this many entries, and the last weapon has index 3.
constexpr int weaponCount = 4;

class StoreScreens : public combattest::CombatTest {
protected:
    /// Writes and opens the store scene; `balance` is saved first unless negative.
    void openStore(float balance = -1) {
        // Saved before the scene loads, so the controllers start with this balance.
        if (balance >= 0) prefs->setFloat("TotalScore", balance);
        std::string weapons, meshes, infos, objects;
        const int prices[weaponCount] = {0, 500, 800, 1200};
        // One index ties a weapon to its lock, mesh and info, so the lists must stay in the same
        // order and length.
        for (int i = 0; i < weaponCount; ++i) {
            const std::string n = std::to_string(i), sep = i ? ", " : "";
            weapons += sep + R"({"price": )" + std::to_string(prices[i]) + R"(, "LockedTitle": "Shop/Lock)" +
                       n + R"(", "indexofweapon": )" + n + "}";
            meshes += sep + "\"Shop/Mesh" + n + "\"";
            infos += sep + "\"Shop/Info" + n + "\"";
            // Each piece starts with a comma because it follows the "Price" child in the array.
            objects +=
                R"(, {"name": "Mesh)" + n + R"("}, {"name": "Info)" + n + R"("}, {"name": "Lock)" + n + "\"}";
        }
        content.buildList({"store"});
        // Panels that the tests expect to open start inactive, so finding one shown proves that
        // the store opened it. The supplies panel's prices of 50 and 120 differ from the 100 that
        // the controller charges per item, which lets the tests tell the two apart.
        content.scene("store", R"({"objects": [
            {"name": "Shop", "children": [{"name": "Confirm", "active": false}, {"name": "Buy"}, {"name": "Equip"},
                {"name": "Price", "components": [{"type": "Text"}]})" +
                                   objects + R"(]},
            {"name": "Prev", "active": false}, {"name": "Next", "active": false},
            {"name": "Supplies", "children": [
                {"name": "Grenades", "components": [{"type": "Text"}]},
                {"name": "Coins", "components": [{"type": "Text"}]},
                {"name": "Health", "components": [{"type": "Text"}]}],
             "components": [{"type": "StorePanel", "fields": {"GernadPrice": 50, "MidKitPrice": 120,
                "GernaCount": "Supplies/Grenades", "CoinsCount": "Supplies/Coins", "HealthPackets": "Supplies/Health",
                "CurrentPanel": "Supplies", "PreviousPanel": "Prev"}}]},
            {"name": "Insufficient", "active": false},
            {"name": "Icon", "components": [{"type": "Image"}]},
            {"name": "NoNetwork", "active": false},
            {"name": "Connection", "components": [{"type": "ConnectionavailabiltyModified", "fields": {"NonetworkPanel": "NoNetwork"}}]},
            {"name": "Demo", "components": [{"type": "Animation", "fields": {"playAutomatically": false,
                "clips": [{"name": "idle"}, {"name": "fire", "length": 2}]}},
                {"type": "WeaponDemoAnimtion", "fields": {"DemoAnimation": "fire"}}]},
            {"name": "Controller", "components": [
                {"type": "StoreController", "fields": {"IsAdReady": true}},
                {"type": "Store", "fields": {"AllWeapons": [)" +
                                   weapons + R"(], "AllWeapon3DMesh": [)" + meshes + R"(], "WeaponInfo": [)" +
                                   infos + R"(],
                    "ConfirmPurchasepanel": "Shop/Confirm", "BuyButton": "Shop/Buy", "EquipedButton": "Shop/Equip",
                    "WeaponPrice": "Shop/Price", "Currentpanel": "Shop", "PrevPanel": "Prev", "NextPanel": "Next"}},
                {"type": "UnsufficienctAmountPanel", "fields": {"thisPanel": "Insufficient", "AdReady": true,
                    "itmeIcons": ["health", "grenade", "coins"], "TargetImage": "Icon"}}]}]})");
        // A failed ASSERT leaves this helper but not the calling test, which would go on without a
        // store.
        ASSERT_TRUE(engine->scenes().loadSceneNow("store"));
        engine->frame(0.02f);
    }
    Store& store() { return *Store::share; }
    StoreController& coins() { return *StoreController::Instance; }
    StorePanel& supplies() { return *at("Supplies")->getComponent<StorePanel>(); }
    std::string price() { return text("Shop/Price"); }
    // The sprite name tells which of the three icons was picked.
    std::string icon() { return at("Icon")->getComponent<host::Image>()->sprite; }
    void setOnline(bool online) {
        host::Device::of(*engine).setReachabilityOverride(
            online ? host::NetworkReachability::ReachableViaLocalAreaNetwork
                   : host::NetworkReachability::NotReachable);
    }
};

TEST_F(StoreScreens, FirstStartUnlocksWeaponZeroAndShowsItSelected) {
    openStore();
    // Marks the first-start set-up as done; a store where it is already 1 skips that step, as a
    // later test shows.
    EXPECT_EQ(savedInt("RepeatOnce"), 1);
    EXPECT_EQ(savedInt("Weapon_0"), 1);
    EXPECT_FALSE(store().AllWeapons[0].Locked);
    EXPECT_TRUE(store().AllWeapons[0].Selected);
    EXPECT_TRUE(store().AllWeapons[1].Locked);
    EXPECT_EQ(price(), "Selected");
    EXPECT_FALSE(shown("Shop/Buy"));
    EXPECT_TRUE(shown("Shop/Equip"));
    EXPECT_FALSE(shown("Shop/Lock0"));
    EXPECT_TRUE(shown("Shop/Mesh0"));
    EXPECT_FALSE(shown("Shop/Mesh1"));
    EXPECT_EQ(savedInt("WeponIndex"), 0);
}

TEST_F(StoreScreens, BrowsingShowsOneWeaponAndStopsAtTheEnds) {
    openStore();
    store().PreviousWeaponBtnClick();
    EXPECT_EQ(store().currentWeaponindex, 0);
    store().NextWeaponBtnClick();
    EXPECT_EQ(price(), "500");
    EXPECT_TRUE(shown("Shop/Buy"));
    EXPECT_FALSE(shown("Shop/Equip"));
    EXPECT_TRUE(shown("Shop/Lock1"));
    // Six steps in all where three are possible, so the index must stop at the last weapon and not
    // wrap round.
    for (int i = 0; i < 5; ++i)
        store().NextWeaponBtnClick();
    EXPECT_EQ(store().currentWeaponindex, weaponCount - 1);
    EXPECT_TRUE(shown("Shop/Mesh3"));
    EXPECT_TRUE(shown("Shop/Info3"));
    EXPECT_FALSE(shown("Shop/Mesh0"));
    EXPECT_EQ(price(), "1200");
}

TEST_F(StoreScreens, BuyingAtTheExactBalanceLeavesZero) {
    openStore(500);
    // Weapon 1 costs 500, exactly the balance, so a test for more than the price would refuse it.
    store().NextWeaponBtnClick();
    store().PurchaseBtnClick();
    EXPECT_TRUE(shown("Shop/Confirm"));
    store().PurchaseYes();
    EXPECT_FALSE(shown("Shop/Confirm"));
    EXPECT_EQ(prefs->getFloat("TotalScore"), 0.0f);
    EXPECT_EQ(savedInt("Weapon_1"), 1);
    EXPECT_EQ(savedInt("UnlockedWeaponIndex"), 1);
    EXPECT_FALSE(store().AllWeapons[1].Locked);
    // The price drops to 0 with the purchase, and the label shows a bare "$": the weapon is owned
    // but not yet selected.
    EXPECT_EQ(store().AllWeapons[1].price, 0.0f);
    EXPECT_EQ(price(), "$");
    EXPECT_TRUE(shown("Shop/Equip"));
    EXPECT_FALSE(shown("Shop/Lock1"));
}

TEST_F(StoreScreens, TooFewCoinsOpenTheInsufficientPanelWithTheCoinsPicture) {
    // One coin short of weapon 1's 500.
    openStore(499);
    store().NextWeaponBtnClick();
    store().PurchaseBtnClick();
    EXPECT_FALSE(shown("Shop/Confirm"));
    EXPECT_TRUE(shown("Insufficient"));
    EXPECT_EQ(icon(), "coins");
    EXPECT_EQ(engine->time().timeScale, 0.0f);
    EXPECT_EQ(savedInt("Coins"), 1);
    // Confirming anyway sells nothing: the charge and the unlock go together.
    store().PurchaseYes();
    EXPECT_EQ(savedInt("Weapon_1"), 0);
    EXPECT_EQ(prefs->getFloat("TotalScore"), 499.0f);
    // Closing also restarts time and clears the saved "Coins" flag.
    UnsufficienctAmountPanel::share->closeUnsuffienPanel();
    EXPECT_FALSE(shown("Insufficient"));
    EXPECT_EQ(engine->time().timeScale, 1.0f);
    EXPECT_EQ(savedInt("Coins"), 0);
}

TEST_F(StoreScreens, BuyingTheLastWeaponKeepsTheCounterAtItsCap) {
    // Starts at the cap, index 3, so the purchase must unlock the weapon without raising the
    // counter to 4.
    prefs->setInt("UnlockedWeaponIndex", weaponCount - 1);
    openStore(5000);
    store().weaponIndex(weaponCount - 1);
    store().PurchaseBtnClick();
    store().PurchaseYes();
    EXPECT_EQ(savedInt("Weapon_3"), 1);
    EXPECT_FALSE(store().AllWeapons[3].Locked);
    EXPECT_EQ(savedInt("UnlockedWeaponIndex"), weaponCount - 1);
    // 5000 less the last weapon's 1200.
    EXPECT_EQ(prefs->getFloat("TotalScore"), 3800.0f);
    // Bought already: a second confirmation charges nothing.
    store().PurchaseYes();
    EXPECT_EQ(prefs->getFloat("TotalScore"), 3800.0f);
}

TEST_F(StoreScreens, EquipSelectsOnlyAnUnlockedWeapon) {
    // Weapon 2 is saved as owned before the store opens, while weapon 1 stays locked.
    prefs->setInt("Weapon_2", 1);
    openStore();
    store().weaponIndex(1);
    // Equipping a locked weapon changes nothing and keeps the shop open; equipping weapon 2 below
    // saves the choice and moves on to the next panel.
    store().EquipButtonClick();
    EXPECT_EQ(savedInt("SlectedWeaponIndex"), 0);
    EXPECT_TRUE(shown("Shop"));
    store().weaponIndex(2);
    store().EquipButtonClick();
    EXPECT_EQ(savedInt("SlectedWeaponIndex"), 2);
    EXPECT_TRUE(store().AllWeapons[2].Selected);
    EXPECT_FALSE(store().AllWeapons[0].Selected);
    EXPECT_FALSE(shown("Shop"));
    EXPECT_TRUE(shown("Next"));
}

TEST_F(StoreScreens, SavedWeaponStatesAndASelectionOutsideTheListAreHandled) {
    // With the first start already recorded, weapon 0 is not unlocked again and stays locked, as
    // nothing is saved for it.
    prefs->setInt("RepeatOnce", 1);
    prefs->setInt("Weapon_1", 1);
    prefs->setInt("Weapon_2", 7); // neither 0 nor 1: the scene's state stays
    // Past the last index 3, so the store opens on weapon 3.
    prefs->setInt("SlectedWeaponIndex", 9);
    openStore();
    EXPECT_EQ(savedInt("Weapon_0"), 0);
    EXPECT_TRUE(store().AllWeapons[0].Locked);
    EXPECT_FALSE(store().AllWeapons[1].Locked);
    EXPECT_TRUE(store().AllWeapons[2].Locked);
    EXPECT_EQ(store().currentWeaponindex, weaponCount - 1);
}

TEST_F(StoreScreens, SuppliesChargeOneHundredEachAndAreAddedEvenWhenTheChargeIsRefused) {
    openStore(150);
    // Two boxes cost 200 against a balance of 150: the balance stays but the boxes are added. One
    // grenade at 100 then leaves 50, and the next is again added without a charge.
    coins().PurchaseHealthBoxes(2);
    EXPECT_EQ(coins().TotalHealthPackets, 2);
    EXPECT_EQ(savedInt("HealthBoxes"), 2);
    EXPECT_EQ(prefs->getFloat("TotalScore"), 150.0f);
    coins().PurchaseGernades(1);
    EXPECT_EQ(savedInt("TotalGernades"), 1);
    EXPECT_EQ(prefs->getFloat("TotalScore"), 50.0f);
    coins().PurchaseGernades(1);
    EXPECT_EQ(savedInt("TotalGernades"), 2);
    // Using more than there are is refused as a whole: 3 of 2 leaves 2, not 0.
    coins().ConsumeGernades(3);
    EXPECT_EQ(savedInt("TotalGernades"), 2);
    coins().ConsumeGernades(2);
    EXPECT_EQ(savedInt("TotalGernades"), 0);
    coins().ConsumeHealthBoxes(3);
    EXPECT_EQ(savedInt("HealthBoxes"), 2);
    coins().ConsumeHealthBoxes(1);
    EXPECT_EQ(savedInt("HealthBoxes"), 1);
    // Negative amounts are ignored; otherwise they would add coins or remove boxes.
    coins().ConsumeCoins(-100);
    coins().PurchaseHealthBoxes(-3);
    EXPECT_EQ(prefs->getFloat("TotalScore"), 50.0f);
    EXPECT_EQ(savedInt("HealthBoxes"), 1);
}

TEST_F(StoreScreens, SuppliesPanelTestsItsOwnPricesAndShowsTheCounts) {
    openStore(100);
    supplies().PurchaseGernade(2); // 2 x 50 is covered; the 200 charged is not
    EXPECT_EQ(savedInt("TotalGernades"), 2);
    EXPECT_EQ(prefs->getFloat("TotalScore"), 100.0f);
    supplies().PurchaseMeidKit(1); // 120 is not covered
    EXPECT_TRUE(shown("Insufficient"));
    // No flag was set before this refusal, so the picture falls back to coins although the call
    // itself sets "Health".
    EXPECT_EQ(icon(), "coins");
    EXPECT_EQ(savedInt("Health"), 1);
    EXPECT_EQ(savedInt("HealthBoxes"), 0);
    // The picture reflects the flags from before each call.
    supplies().PurchaseGernade(3);
    EXPECT_EQ(icon(), "health");
    // Closing clears the flags, so the next refusal shows coins again and the one after it shows
    // the grenade flag that the previous refusal left.
    UnsufficienctAmountPanel::share->closeUnsuffienPanel();
    supplies().PurchaseGernade(3);
    EXPECT_EQ(icon(), "coins");
    supplies().PurchaseGernade(3);
    EXPECT_EQ(icon(), "grenade");
    UnsufficienctAmountPanel::share->closeUnsuffienPanel();
    // 100 plus 12.5 gives a fraction, which the label must keep; the frame after it refreshes the
    // three counts.
    coins().PurchasCoins(12.5f);
    engine->frame(0.02f);
    EXPECT_EQ(text("Supplies/Grenades"), "2");
    EXPECT_EQ(text("Supplies/Coins"), "112.5");
    EXPECT_EQ(text("Supplies/Health"), "0");
    supplies().CloseBtnClick();
    EXPECT_FALSE(shown("Supplies"));
    EXPECT_TRUE(shown("Prev"));
}

TEST_F(StoreScreens, WatchVideoButtonsFlagTheItemOnlineAndShowTheNoNetworkPanelOffline) {
    openStore();
    setOnline(true);
    // Online, the button saves the item's flag; offline the grenade flag below stays 0, and the
    // no-network panel stops time until Skip.
    coins().WatchVideo_Coins();
    EXPECT_EQ(savedInt("Coins"), 1);
    UnsufficienctAmountPanel::share->WatchVide_Health();
    EXPECT_EQ(savedInt("Health"), 1);
    UnsufficienctAmountPanel::share->WatchVide();
    EXPECT_FALSE(shown("NoNetwork"));

    setOnline(false);
    coins().WatchVideo_Gernade();
    EXPECT_EQ(savedInt("Gernades"), 0);
    EXPECT_TRUE(shown("NoNetwork"));
    EXPECT_EQ(engine->time().timeScale, 0.0f);
    coins().SkipBtnClick();
    EXPECT_EQ(engine->time().timeScale, 1.0f);
}

TEST_F(StoreScreens, ClosingTheNoNetworkPanelAlsoClosesTheInsufficientAmountPanel) {
    openStore();
    // Opened first so that both panels are up together before the no-network one is closed.
    UnsufficienctAmountPanel::share->ShowUnsuffienPanel();
    ASSERT_TRUE(shown("Insufficient"));
    setOnline(false);
    UnsufficienctAmountPanel::share->WatchVide();
    ASSERT_TRUE(shown("NoNetwork"));
    ConnectionavailabiltyModified::share->CloseNonetworkPanel();
    EXPECT_FALSE(shown("NoNetwork"));
    EXPECT_FALSE(shown("Insufficient"));
}

TEST_F(StoreScreens, HighScoreFollowsTheCoinsEarnedInTheScene) {
    // The record is compared with coins earned since the scene opened, not with the balance, or
    // 1000 would beat 250 at once. Earning 200 leaves it, and 100 more makes 300 and replaces it.
    prefs->setFloat("HighScore", 250);
    openStore(1000);
    coins().PurchasCoins(200);
    // The record is updated by a frame, so one has to run before each check.
    engine->frame(0.02f);
    EXPECT_EQ(prefs->getFloat("HighScore"), 250.0f);
    coins().PurchasCoins(100);
    engine->frame(0.02f);
    EXPECT_EQ(prefs->getFloat("HighScore"), 300.0f);
    EXPECT_EQ(prefs->getFloat("TotalScore"), 1300.0f);
}

TEST_F(StoreScreens, WeaponDemoPlaysItsClip) {
    openStore();
    // The scene turns automatic playing off and lists "idle" first, so "fire" can only be playing
    // because of this call.
    at("Demo")->getComponent<WeaponDemoAnimtion>()->PlayDemoAnimation();
    EXPECT_TRUE(at("Demo")->getComponent<host::Animation>()->isPlaying("fire"));
}

TEST_F(StoreScreens, SpentCoinsStaySpentAfterARestart) {
    const std::string path = (content.root() / "prefs.db").string();
    // The default store lives in memory, so the test switches to a file that a second run can
    // open.
    restart(host::PrefsStore::openFile(path));
    openStore(900);
    coins().ConsumeCoins(350);
    restart(host::PrefsStore::openFile(path));
    // No balance is passed, so nothing is overwritten and the 550 left from 900 less 350 has to
    // come from the file.
    openStore();
    EXPECT_EQ(coins().totalScore, 550.0f);
}

} // namespace
