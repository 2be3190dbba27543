/*
 * Checks what the upgrade panel saves, shows and charges, and how the toggle button drives its
 * animator. A purchase adds 0.1 to the stat and 1 to its level, takes the current price from the
 * cash and shows the next price; the tests compare the store, the sliders, the texts and the
 * static Selected values after it. Stored values have to be set before open() to be seen by the
 * first frame. Setting firstTime to 1 there keeps the starting stats from replacing a test's own.
 */
#include "game/garage/upgradeButton.h"
#include "game/progress/PrefKeys.h"
#include "host/anim/Animator.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"
#include "tests/game/garage/GarageFixture.h"

#include <array>

namespace {

using garagetest::GarageOptions;
using garagetest::GarageTest;

class Upgrades : public GarageTest {
protected:
    // Matches a part of a line, so the wording around it may change.
    bool logged(const host::LogCapture& capture, const std::string& part) {
        for (const auto& line : capture.lines())
            if (line.text.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST_F(Upgrades, FirstRunWritesTheStartingStatsOnce) {
    open();
    EXPECT_EQ(PrefKeys::get(*prefs, PrefKeys::firstTime), 1);
    for (std::size_t t = 0; t < 4; ++t) {
        EXPECT_FLOAT_EQ(PrefKeys::get(*prefs, PrefKeys::handlingStat[t]), 0.4f);
        EXPECT_FLOAT_EQ(PrefKeys::get(*prefs, PrefKeys::accerlarationStat[t]), 0.4f);
        EXPECT_FLOAT_EQ(PrefKeys::get(*prefs, PrefKeys::powerStat[t]), 0.4f);
        // Nitro of truck 3 is the one stat that starts at 0.5.
        EXPECT_FLOAT_EQ(PrefKeys::get(*prefs, PrefKeys::nitroStat[t]), t == 3 ? 0.5f : 0.4f);
    }
    // The same value appears on two sliders, the panel's own and its mirror in the garage UI.
    EXPECT_FLOAT_EQ(slider("Panel/Handling"), 0.4f);
    EXPECT_FLOAT_EQ(slider("UI/Handling"), 0.4f);
    EXPECT_EQ(text("Panel/handlingLevelText"), "0");
    EXPECT_EQ(text("Panel/handleLevelUptext"), "0");
    EXPECT_EQ(text("Panel/handPurchasingButton"), "100");
    EXPECT_FLOAT_EQ(UP_GRADE::SelectedHandling, 0.4f);
    EXPECT_FLOAT_EQ(UP_GRADE::SelectedNitro, 0.4f);
}

TEST_F(Upgrades, LaterVisitsKeepTheBoughtStats) {
    // Marks the first run as done. Without it the starting value 0.4 would be written over the 0.7
    // stored next.
    PrefKeys::set(*prefs, PrefKeys::firstTime, 1);
    PrefKeys::set(*prefs, PrefKeys::handlingStat[0], 0.7f);
    open();
    EXPECT_FLOAT_EQ(PrefKeys::get(*prefs, PrefKeys::handlingStat[0]), 0.7f);
    EXPECT_FLOAT_EQ(UP_GRADE::SelectedHandling, 0.7f);
}

TEST_F(Upgrades, HandlingOfTheFirstTruckUpToItsTopLevel) {
    setCash(1000);
    open();
    // Level 0 costs the first of the prices 100, 200, 300: cash goes from 1000 to 900, the stat
    // from 0.4 to 0.5, and 200 is shown as the next price.
    panel().upGradeHandling();
    EXPECT_FLOAT_EQ(slider("Panel/Handling"), 0.5f);
    EXPECT_FLOAT_EQ(PrefKeys::get(*prefs, PrefKeys::handlingStat[0]), 0.5f);
    EXPECT_EQ(PrefKeys::get(*prefs, PrefKeys::handlingUpgrades[0]), 1);
    EXPECT_EQ(panel().Ha, 1);
    EXPECT_EQ(text("Panel/handlingLevelText"), "1");
    EXPECT_EQ(text("Panel/handleLevelUptext"), "1");
    EXPECT_EQ(text("Panel/handPurchasingButton"), "200");
    EXPECT_EQ(cash(), 900);
    EXPECT_EQ(text("UI/Cash"), "900");
    EXPECT_FLOAT_EQ(UP_GRADE::SelectedHandling, 0.5f);
    EXPECT_FLOAT_EQ(slider("UI/Handling"), 0.5f);
    EXPECT_FLOAT_EQ(slider("Panel/Accerlaration"), 0.4f);

    // Three prices allow two purchases; the last price is only shown.
    panel().upGradeHandling();
    EXPECT_EQ(text("Panel/handPurchasingButton"), "300");
    EXPECT_EQ(cash(), 700);
    EXPECT_FALSE(shown("UI/MaxLimit"));
    // Level 2 stands on the last price, so the call is refused although the 700 left would cover
    // 300. The limit panel opens, and cash, level and stat stay as they are.
    panel().upGradeHandling();
    EXPECT_TRUE(shown("UI/MaxLimit"));
    EXPECT_EQ(cash(), 700);
    EXPECT_EQ(PrefKeys::get(*prefs, PrefKeys::handlingUpgrades[0]), 2);
    EXPECT_FLOAT_EQ(PrefKeys::get(*prefs, PrefKeys::handlingStat[0]), 0.6f);
    EXPECT_EQ(text("Panel/handPurchasingButton"), "300");
    EXPECT_EQ(text("Panel/handlingLevelText"), "2");
}

TEST_F(Upgrades, CashOneBelowThePriceBuysNothingAndTheExactPriceLeavesZero) {
    setCash(99);
    open();
    panel().upGradeHandling();
    EXPECT_TRUE(shown("UI/OutOfCash"));
    EXPECT_TRUE(shown("Trucks")); // unlike a truck purchase, the truck display stays
    EXPECT_EQ(cash(), 99);
    EXPECT_EQ(PrefKeys::get(*prefs, PrefKeys::handlingUpgrades[0]), 0);
    EXPECT_FLOAT_EQ(PrefKeys::get(*prefs, PrefKeys::handlingStat[0]), 0.4f);

    // The purchase reads the cash from the store at the call, so this change counts without a
    // frame in between.
    setCash(100);
    panel().upGradeHandling();
    EXPECT_EQ(cash(), 0);
    EXPECT_EQ(PrefKeys::get(*prefs, PrefKeys::handlingUpgrades[0]), 1);
}

TEST_F(Upgrades, EachStatOfEachTruckHasItsOwnKeysFieldsAndTexts) {
    // Ties one operation to everything it should change. The pointer to member lets a single loop
    // check a different field of the panel for each stat.
    struct Case {
        const char* operation;
        PrefKeys::FloatKey stat;
        PrefKeys::IntKey level;
        int UP_GRADE::*field;
        const char* levelText;
        const char* priceText;
    };
    const std::array cases{
        Case{"upGradeHandling", PrefKeys::handlingStat[1], PrefKeys::handlingUpgrades[1], &UP_GRADE::HB,
             "Panel/handlingLevelText", "Panel/handPurchasingButton"},
        Case{"upGradeAccerlaration", PrefKeys::accerlarationStat[1], PrefKeys::accerUpgrades[1],
             &UP_GRADE::AB, "Panel/accerlarationLevelUpText", "Panel/accerlarationPurchasingButton"},
        Case{"upGradePower", PrefKeys::powerStat[1], PrefKeys::powerUpgrades[1], &UP_GRADE::PB,
             "Panel/powerLevelUpText", "Panel/powerPurchasingButton"},
        Case{"upGradeNitro", PrefKeys::nitroStat[1], PrefKeys::nitroUpgrades[1], &UP_GRADE::NB,
             "Panel/nitroLevelUpText", "Panel/nitroPurchasingButton"},
    };
    // Owned from the start, so that the Selected values follow truck 1 once it is shown; the last
    // check of this test depends on that.
    prefs->setInt("Hauler", 1);
    setCash(10000);
    open();
    garage().moveRight();
    for (const Case& c : cases) {
        // Taken anew for each stat, because all four draw on the same cash. Truck 1 has the prices
        // 150 and 250, so each purchase costs 150 and then shows 250, and the four together bring
        // 10000 down to 9400.
        const int before = cash();
        // Runs the operation by its name; a name that is not found ends the test here.
        ASSERT_TRUE(panel().call(c.operation));
        EXPECT_FLOAT_EQ(PrefKeys::get(*prefs, c.stat), 0.5f) << c.operation;
        EXPECT_EQ(PrefKeys::get(*prefs, c.level), 1) << c.operation;
        EXPECT_EQ(panel().*c.field, 1) << c.operation;
        EXPECT_EQ(text(c.levelText), "1") << c.operation;
        EXPECT_EQ(text(c.priceText), "250") << c.operation;
        EXPECT_EQ(cash(), before - 150) << c.operation;
    }
    // Truck 0 was left alone.
    EXPECT_FLOAT_EQ(PrefKeys::get(*prefs, PrefKeys::nitroStat[0]), 0.4f);
    EXPECT_EQ(PrefKeys::get(*prefs, PrefKeys::nitroUpgrades[0]), 0);
    EXPECT_FLOAT_EQ(UP_GRADE::SelectedPower, 0.5f);
}

TEST_F(Upgrades, TheSumIsTakenOnTheSlidersKeptValueAndSavedUnclipped) {
    PrefKeys::set(*prefs, PrefKeys::firstTime, 1);
    PrefKeys::set(*prefs, PrefKeys::handlingStat[0], 1.3f); // the slider's range ends at 1
    setCash(1000);
    open();
    EXPECT_FLOAT_EQ(slider("Panel/Handling"), 1.0f);
    // The slider has cut 1.3 down to 1.0, and the step is added to that: 1.1 is saved, not 1.4.
    // The slider then cuts 1.1 to 1.0 again, and the Selected value takes the slider's figure, not
    // the saved one.
    panel().upGradeHandling();
    EXPECT_FLOAT_EQ(PrefKeys::get(*prefs, PrefKeys::handlingStat[0]), 1.1f);
    EXPECT_FLOAT_EQ(slider("Panel/Handling"), 1.0f);
    EXPECT_FLOAT_EQ(UP_GRADE::SelectedHandling, 1.0f);
}

TEST_F(Upgrades, ShowingATruckForSaleKeepsTheStatsOfTheLastOwnedOne) {
    PrefKeys::set(*prefs, PrefKeys::firstTime, 1);
    PrefKeys::set(*prefs, PrefKeys::handlingStat[0], 0.4f);
    PrefKeys::set(*prefs, PrefKeys::handlingStat[1], 0.9f);
    open();
    ASSERT_FLOAT_EQ(UP_GRADE::SelectedHandling, 0.4f);
    // The Hauler is not owned. Its stats go to both sliders, but the Selected values must stay
    // with the truck that can be driven.
    garage().moveRight();
    EXPECT_FLOAT_EQ(slider("Panel/Handling"), 0.9f);
    EXPECT_FLOAT_EQ(slider("UI/Handling"), 0.9f);
    EXPECT_FLOAT_EQ(UP_GRADE::SelectedHandling, 0.4f);
    // Long enough to include a periodic refresh, which must not copy the stats of the truck for
    // sale either.
    engine.runFrames(20);
    EXPECT_FLOAT_EQ(UP_GRADE::SelectedHandling, 0.4f);
}

TEST_F(Upgrades, TrucksPastTheFourthHaveNoUpgrades) {
    GarageOptions options;
    options.cars = {{"A", 0}, {"B", 0}, {"C", 0}, {"D", 0}, {"E", 0}};
    prefs->setInt("E", 1);
    setCash(1000);
    open(options);
    // One step left from 0 wraps to index 4, the first truck beyond the four that have stats.
    garage().moveLeft();
    ASSERT_EQ(garage().index, 4);
    // Read after the move, so the later comparison covers the upgrade calls alone.
    const std::string priceBefore = text("Panel/handPurchasingButton");
    panel().upGradeHandling();
    panel().upGradeNitro();
    EXPECT_EQ(cash(), 1000);
    EXPECT_FALSE(shown("UI/MaxLimit"));
    EXPECT_EQ(text("Panel/handPurchasingButton"), priceBefore);
    EXPECT_FLOAT_EQ(slider("UI/Handling"), slider("Panel/Handling")); // still mirrored
}

TEST_F(Upgrades, TheToggleAlternatesOutInOut) {
    open();
    upgradeButton& toggle = *upgradeButton::instance;
    host::Animator& anim = *engine.findPath("Toggle")->getComponent<host::Animator>();
    std::vector<std::pair<bool, bool>> seen;
    // After each call exactly one of the two flags is set, beginning with "out".
    for (int i = 0; i < 3; ++i) {
        toggle.upGrageCall();
        seen.emplace_back(anim.getBool("out"), anim.getBool("in"));
    }
    EXPECT_EQ(seen, (std::vector<std::pair<bool, bool>>{{true, false}, {false, true}, {true, false}}));
    // A value outside the toggle's two states changes nothing: "out" stays set from the third call
    // and the index stays 5.
    toggle.index = 5;
    toggle.upGrageCall();
    EXPECT_TRUE(anim.getBool("out"));
    EXPECT_EQ(toggle.index, 5);
}

TEST_F(Upgrades, PriceListsShorterThanTheSavedLevelShowTheTopPriceAndSellNothing) {
    // Level 7 lies beyond a list of three prices. The shown price stops at the last one, 300,
    // while the level text keeps the saved 7, and any level at or past the last price counts as
    // the top.
    PrefKeys::set(*prefs, PrefKeys::handlingUpgrades[0], 7);
    setCash(1000);
    open();
    EXPECT_EQ(text("Panel/handPurchasingButton"), "300");
    EXPECT_EQ(text("Panel/handlingLevelText"), "7");
    panel().upGradeHandling();
    EXPECT_TRUE(shown("UI/MaxLimit"));
    EXPECT_EQ(cash(), 1000);
}

TEST_F(Upgrades, MissingPriceListsAndKeyNamesAreReportedAndSellNothing) {
    GarageOptions options;
    // These lists serve all four stats, so truck 0 has no prices for any of them and truck 3 has
    // no list at all.
    options.handlingPrices = {{}, {150, 250}, {150, 250}};
    // Key names exist for trucks 0 and 1 only.
    options.upgradeEntries = 2;
    options.cars = {{"A", 0}, {"B", 0}, {"C", 0}};
    prefs->setInt("C", 1);
    setCash(1000);
    // Has to exist before open(), since the reports are made while the scene loads and runs its
    // first frame.
    host::LogCapture capture;
    open(options);
    EXPECT_TRUE(logged(capture, "'mhandlingValues/0' is empty"));
    EXPECT_TRUE(logged(capture, "'mNitroValues' has no price list for truck 3"));
    EXPECT_TRUE(logged(capture, "'myUpGrades' holds 2 entries"));
    EXPECT_EQ(text("Panel/handPurchasingButton"), "");
    // An empty price list counts as the top level: the limit panel opens and the cash is left
    // alone.
    panel().upGradeHandling();
    EXPECT_TRUE(shown("UI/MaxLimit"));
    EXPECT_EQ(cash(), 1000);

    // Truck 2 has prices but no key names: the new value has nowhere to go, so nothing is charged.
    garage().moveLeft();
    // The cash of 1000 would cover the price of 150, so the missing key name alone stops this
    // purchase.
    panel().upGradePower();
    EXPECT_TRUE(logged(capture, "truck 2 has no stat key"));
    EXPECT_EQ(cash(), 1000);
    EXPECT_EQ(PrefKeys::get(*prefs, PrefKeys::powerUpgrades[2]), 0);
}

} // namespace
