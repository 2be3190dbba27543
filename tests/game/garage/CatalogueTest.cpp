/*
 * Checks browsing, buying and leaving the truck catalogue in a garage scene. A test puts cash or
 * ownership into the in-memory store, calls open() to load the scene and run its first frame, then
 * calls the manager's methods and reads back visible objects, texts and saved values. What the
 * first frame should see has to be stored before open(), because later changes made directly in
 * the store show up only with a refresh. The test of bad catalogues builds its own engines
 * instead.
 */
#include "game/truck/TruckSwitchManager.h"
#include "host/anim/Animator.h"
#include "host/core/Log.h"
#include "host/core/SceneManager.h"
#include "host/core/SceneObject.h"
#include "tests/game/garage/GarageFixture.h"

#include <array>

namespace {

using garagetest::GarageOptions;
using garagetest::GarageTest;

class Catalogue : public GarageTest {
protected:
    /// Which of the trucks' display objects are shown.
    std::vector<bool> trucksShown(std::size_t count) {
        // Display objects are named by position, so entry i stands for Trucks/Truck<i>. Comparing
        // the whole list also catches two trucks shown at once.
        std::vector<bool> out;
        for (std::size_t i = 0; i < count; ++i)
            out.push_back(shown("Trucks/Truck" + std::to_string(i)));
        return out;
    }
    // Play and UpGrade belong to an owned truck, Buy and PriceHolder to one for sale. Checking all
    // four catches a button left over from the other state.
    void expectOwnedButtons(bool owned) {
        EXPECT_EQ(shown("UI/Play"), owned);
        EXPECT_EQ(shown("UI/UpGrade"), owned);
        EXPECT_EQ(shown("UI/Buy"), !owned);
        EXPECT_EQ(shown("UI/PriceHolder"), !owned);
    }
};

TEST_F(Catalogue, FirstRunOwnsOnlyTheFirstTruckAndShowsTheOthersForSale) {
    engine.setTimeScale(0); // as a level's end menu leaves it
    open();
    EXPECT_EQ(engine.time().timeScale, 1.0f);
    EXPECT_EQ(savedInt("Rig"), 1);
    // savedInt() gives 0 for an absent key too, so this holds whether or not a 0 was written.
    EXPECT_EQ(savedInt("Hauler"), 0);
    EXPECT_EQ(text("UI/Cash"), "0");
    EXPECT_EQ(text("UI/Name"), "Rig");
    EXPECT_EQ(trucksShown(3), (std::vector<bool>{true, false, false}));
    expectOwnedButtons(true);
    // The scene data does not mark this panel inactive, so it is hidden here only because starting
    // the garage hid it.
    EXPECT_FALSE(shown("UI/OutOfCash"));

    garage().moveRight();
    EXPECT_EQ(trucksShown(3), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(text("UI/Name"), "Hauler");
    EXPECT_EQ(text("UI/Price"), "500");
    EXPECT_EQ(garage().currentCarPrice, 500);
    expectOwnedButtons(false);
    // A truck for sale slides the upgrade panel in.
    host::Animator* anim = engine.findPath("Toggle")->getComponent<host::Animator>();
    EXPECT_TRUE(anim->getBool("in"));
    EXPECT_FALSE(anim->getBool("out"));

    engine.runFrames(20); // the periodic refresh keeps the same picture
    expectOwnedButtons(false);
    EXPECT_EQ(trucksShown(3), (std::vector<bool>{false, true, false}));
}

// Cash before the attempt, and whether it covers the Hauler's price of 500.
struct BuyCase {
    int cash;
    bool bought;
};

class Buying : public Catalogue, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(Buying, AtThePriceBuysAndBelowItOpensTheOutOfCashPanel) {
    setCash(GetParam().cash);
    open();
    garage().moveRight();
    garage().buyVehicle();
    if (GetParam().bought) {
        EXPECT_EQ(savedInt("Hauler"), 1);
        EXPECT_EQ(cash(), GetParam().cash - 500);
        // The purchase refreshes the screen at once, not at the next tenth frame.
        expectOwnedButtons(true);
        EXPECT_EQ(text("UI/Cash"), std::to_string(GetParam().cash - 500));
        EXPECT_FALSE(shown("UI/OutOfCash"));
    } else {
        EXPECT_EQ(savedInt("Hauler"), 0);
        EXPECT_EQ(cash(), GetParam().cash);
        EXPECT_TRUE(shown("UI/OutOfCash"));
        // A refused purchase hides the truck display while the panel is open; backToSelection()
        // undoes both.
        EXPECT_FALSE(shown("Trucks"));
        expectOwnedButtons(false);
        garage().backToSelection();
        EXPECT_FALSE(shown("UI/OutOfCash"));
        EXPECT_TRUE(shown("Trucks"));
    }
}

// 500 is the exact price and leaves 0, 499 is one short, and 2000 leaves 1500.
INSTANTIATE_TEST_SUITE_P(Cash, Buying,
                         ::testing::Values(BuyCase{500, true}, BuyCase{499, false}, BuyCase{2000, true}));

TEST_F(Catalogue, BrowsingWrapsAroundBothWays) {
    open();
    // With three trucks, left from 0 wraps to 2 and right from 2 wraps to 0.
    garage().moveLeft();
    EXPECT_EQ(garage().index, 2);
    EXPECT_EQ(trucksShown(3), (std::vector<bool>{false, false, true}));
    garage().moveRight();
    EXPECT_EQ(garage().index, 0);
    EXPECT_EQ(trucksShown(3), (std::vector<bool>{true, false, false}));
    garage().moveRight();
    garage().moveRight();
    EXPECT_EQ(garage().index, 2);
    garage().moveRight();
    EXPECT_EQ(garage().index, 0);
}

TEST_F(Catalogue, BrowsingASingleTruckStaysOnIt) {
    GarageOptions options;
    options.cars = {{"Rig", 0}};
    open(options);
    garage().moveLeft();
    EXPECT_EQ(garage().index, 0);
    garage().moveRight();
    EXPECT_EQ(garage().index, 0);
    EXPECT_TRUE(shown("Trucks/Truck0"));
    expectOwnedButtons(true);
}

TEST_F(Catalogue, AnyNonZeroOwnershipValueOwns) {
    // Titan is entry 2, which one step left from 0 reaches.
    prefs->setInt("Titan", -3);
    open();
    garage().moveLeft();
    expectOwnedButtons(true);
    EXPECT_EQ(savedInt("Titan"), -3); // read, never rewritten
}

TEST_F(Catalogue, CashAndOwnershipChangedElsewhereShowOnTheTenthFrame) {
    open(); // frame 1
    garage().moveRight();
    // Written to the store after moveRight() has drawn the screen, so only the periodic refresh
    // can bring these values in.
    setCash(750);
    prefs->setInt("Hauler", 1);
    engine.runFrames(8); // frames 2 to 9
    EXPECT_EQ(text("UI/Cash"), "0");
    expectOwnedButtons(false);
    engine.frame(0.02f); // frame 10
    EXPECT_EQ(text("UI/Cash"), "750");
    expectOwnedButtons(true);
}

TEST_F(Catalogue, PlayHandsTheSelectedTruckToTheLevelSelect) {
    prefs->setInt("Titan", 1);
    open();
    garage().moveLeft();
    garage().playGame();
    EXPECT_EQ(TruckSwitchManager::SELECTED_TRUCK, 2);
    EXPECT_TRUE(shown("Loading"));
    // The load takes a number of frames. The limit of 30 turns a load that never ends into a
    // failed check below instead of an endless loop.
    for (int f = 0; f < 30 && engine.scenes().activeSceneName() != "levelSelect"; ++f)
        engine.frame(0.02f);
    EXPECT_EQ(engine.scenes().activeSceneName(), "levelSelect");
    // The selection is a static and has to survive the scene change, or the next scene could not
    // read it.
    EXPECT_EQ(TruckSwitchManager::SELECTED_TRUCK, 2);
}

TEST_F(Catalogue, BackGoesToTheMainMenuAndTheRewardedVideoChangesNothing) {
    open();
    // Started after open(), so messages from loading the garage do not count.
    host::LogCapture capture;
    garage().showRewaredVideo(); // no ad manager in this scene: the request does nothing
    EXPECT_EQ(capture.countAtLeast(host::LogLevel::Warning), 0u);
    EXPECT_EQ(cash(), 0);
    garage().backToMain();
    EXPECT_TRUE(shown("BackLoading"));
    for (int f = 0; f < 30 && engine.scenes().activeSceneName() != "startMenu"; ++f)
        engine.frame(0.02f);
    EXPECT_EQ(engine.scenes().activeSceneName(), "startMenu");
}

TEST_F(Catalogue, BadCataloguesAreReportedAndTheScreenKeepsRunning) {
    struct Case {
        std::vector<garagetest::Truck> cars;
        const char* error;
    };
    // Name is also the key under which ownership is saved, so a repeated one would make two trucks
    // share it and an empty one would give no usable key.
    const std::array cases{Case{{}, "'cars' is empty"},
                           Case{{{"Rig", 0}, {"Rig", 10}}, "repeats the Name 'Rig'"},
                           Case{{{"Rig", 0}, {"", 10}}, "cars/1 has an empty Name"}};
    for (const Case& c : cases) {
        // Each case gets its own folder, store and engine, so no state carries over from the case
        // before. The folder and store are declared ahead of the engine and therefore outlive it.
        testing_support::TestContent local;
        auto store = host::PrefsStore::openInMemory();
        host::Engine e{{local.root().string(), store.get()}};
        GarageOptions options;
        options.cars = c.cars;
        garagetest::writeGarageContent(local, options);
        host::LogCapture capture;
        ASSERT_TRUE(e.scenes().loadSceneNow("garage"));
        // Twelve frames go past the refresh on the tenth. The calls after them must also get
        // through a catalogue that was reported as bad, including one without any truck.
        e.runFrames(12);
        vehicleLockManager::instance->moveLeft();
        vehicleLockManager::instance->moveRight();
        vehicleLockManager::instance->buyVehicle();
        bool found = false;
        for (const auto& line : capture.lines())
            found |= line.text.find(c.error) != std::string::npos;
        EXPECT_TRUE(found) << c.error;
    }
}

} // namespace
