/*
 * Checks how PlayerPositionManager turns a level index into a placed truck. The index goes in
 * through the static currentLevel, which the fixture constructor has put back to 0 and which a
 * test sets before it loads the scene. The engine then runs in small frames past the 0.2 s for
 * which the cover stays up. Results are read back from the scene: where the truck stands, which
 * marker is active, which content roots are left and whether the cover is gone.
 */
#include "game/progress/PlayerPositionManager.h"
#include "host/core/Log.h"
#include "host/core/SceneManager.h"
#include "host/core/SceneObject.h"
#include "tests/game/progress/ProgressFixture.h"

#include <gtest/gtest.h>

namespace {

// The marker and item counts are separate so that a level can have a marker but no content root.
// The last two values go into the component's fields of the same names.
struct PlacementScene {
    int markers = 6;
    int items = 6;
    bool testing = false;
    int num = 0;
};

// Marker i stands at (10 i, 0, 5) facing 15 i degrees of yaw; the truck starts elsewhere.
std::string placementScene(const PlacementScene& p) {
    // Each array is built twice, once as objects and once as the paths that the component's fields
    // use to find them, so names and paths must change together.
    std::string markers, items, markerRefs, itemRefs;
    for (int i = 0; i < p.markers; ++i) {
        const std::string n = std::to_string(i);
        markers += std::string(i ? ", " : "") + R"({"name": "M)" + n + R"(", "position": [)" +
                   std::to_string(10 * i) + R"(, 0, 5], "rotation": [0, )" + std::to_string(15 * i) + ", 0]}";
        markerRefs += std::string(i ? ", " : "") + "\"Markers/M" + n + "\"";
    }
    for (int i = 0; i < p.items; ++i) {
        items += std::string(i ? ", " : "") + R"({"name": "L)" + std::to_string(i) + R"(", "active": false})";
        itemRefs += std::string(i ? ", " : "") + "\"Items/L" + std::to_string(i) + "\"";
    }
    // The cover starts inactive here, so a test that finds it active knows the component switched
    // it on.
    return R"({"objects": [
        {"name": "Markers", "children": [)" +
           markers + R"(]},
        {"name": "Items", "children": [)" +
           items + R"(]},
        {"name": "Holder", "children": [{"name": "Truck", "position": [-3, 1, -7]}]},
        {"name": "Cover", "active": false},
        {"name": "Placement", "components": [{"type": "PlayerPositionManager", "fields": {
            "playerPositions": [)" +
           markerRefs + R"(], "levelItems": [)" + itemRefs + R"(],
            "playerHolder": "Holder", "blockOut": "Cover", "testing": )" +
           (p.testing ? "true" : "false") + R"(, "num": )" + std::to_string(p.num) + "}}]}]}";
}

class Placement : public progresstest::ProgressTest {
protected:
    // A failed assertion here only leaves this helper; the calling test carries on.
    void load(const PlacementScene& p) {
        content.buildList({"level"});
        content.scene("level", placementScene(p));
        ASSERT_TRUE(engine.scenes().loadSceneNow("level"));
    }
    // Gives nullptr for a path that no longer exists, which is how the tests recognise a destroyed
    // content root. Inactive objects are still found.
    host::SceneObject* at(const std::string& path) { return engine.findPath(path); }
    glm::vec3 truckPosition() { return at("Holder/Truck")->transform().position(); }
};

// Nine frames of 0.02 s reach 0.18 s, just short of the 0.2 s limit, and three more reach 0.24 s.
// Level 3 then means position (30, 0, 5) and a yaw of 3 * 15 = 45 degrees.
TEST_F(Placement, CoverStaysForTheFirstFifthOfASecondThenTheTruckStandsOnItsMarker) {
    PlayerPositionManager::currentLevel = 3;
    load({});
    engine.runSeconds(0.18f, 0.02f);
    EXPECT_TRUE(at("Cover")->activeSelf());
    EXPECT_EQ(truckPosition(), glm::vec3(-3, 1, -7));

    engine.runSeconds(0.06f, 0.02f);
    EXPECT_FALSE(at("Cover")->activeSelf());
    host::SceneObject* truck = at("Holder/Truck");
    EXPECT_NEAR(glm::distance(truck->transform().position(), glm::vec3(30, 0, 5)), 0.0f, 1e-4f);
    EXPECT_NEAR(truck->transform().eulerAngles().y, 45.0f, 1e-3f);
    for (int i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i);
        EXPECT_EQ(at("Markers/M" + n)->activeSelf(), i == 3) << "marker " << i;
        if (i == 3)
            EXPECT_TRUE(at("Items/L3")->activeInHierarchy());
        else
            EXPECT_EQ(at("Items/L" + n), nullptr) << "content root " << i << " should be destroyed";
    }
}

TEST_F(Placement, TruckIsActivatedOncePerPlacementAfterItIsMoved) {
    // Static locals can be used by the lambda without a capture. They outlive the test, so the
    // count is set to zero before use.
    static glm::vec3 truckAtActivation;
    static int activations;
    activations = 0;
    PlayerPositionManager::activateTruck = [](host::Engine& e) {
        ++activations;
        truckAtActivation = e.findPath("Holder/Truck")->transform().position();
    };
    PlayerPositionManager::currentLevel = 2;
    load({});
    engine.runSeconds(0.3f, 0.02f);
    EXPECT_EQ(activations, 1);
    EXPECT_NEAR(glm::distance(truckAtActivation, glm::vec3(20, 0, 5)), 0.0f, 1e-4f);
    // The hook runs inside this call: the count is 2 with no further frame.
    PlayerPositionManager::instance->setPlayerPosition(PlayerPositionManager::currentLevel); // a reset
    EXPECT_EQ(activations, 2);
    // The hook is static and the fixture constructor does not clear it, so it is removed here
    // before it can reach another test.
    PlayerPositionManager::activateTruck = nullptr;
}

// The delay counts game time. Sixty frames at time scale 0 must not use up any of it, and 0.3 s at
// normal scale then must.
TEST_F(Placement, CoverHoldsWhileTimeIsFrozen) {
    load({});
    engine.setTimeScale(0);
    engine.runFrames(60);
    EXPECT_TRUE(at("Cover")->activeSelf());
    engine.setTimeScale(1);
    engine.runSeconds(0.3f, 0.02f);
    EXPECT_FALSE(at("Cover")->activeSelf());
}

// With testing on, num replaces the chosen level 2 during the load itself, so the truck goes to 5
// * 10 = 50 and content root 5 is the one kept.
TEST_F(Placement, TestingSwitchOverridesTheLevelChosenBeforeTheLoad) {
    PlayerPositionManager::currentLevel = 2;
    load({.testing = true, .num = 5});
    EXPECT_EQ(PlayerPositionManager::currentLevel, 5); // already when the scene has woken
    engine.runSeconds(0.3f, 0.02f);
    EXPECT_NEAR(glm::distance(truckPosition(), glm::vec3(50, 0, 5)), 0.0f, 1e-4f);
    EXPECT_NE(at("Items/L5"), nullptr);
    EXPECT_EQ(at("Items/L2"), nullptr);
}

TEST_F(Placement, ResetPutsTheTruckBackAndKeepsTheLevelContent) {
    PlayerPositionManager::currentLevel = 1;
    load({});
    engine.runSeconds(0.3f, 0.02f);
    // Moves the truck far from marker 1, so only a real reset can bring it back to (10, 0, 5).
    at("Holder/Truck")->transform().setPosition({400, 2, 400});
    ASSERT_TRUE(PlayerPositionManager::instance);
    PlayerPositionManager::instance->setPlayerPosition(PlayerPositionManager::currentLevel);
    engine.runFrames(2);
    EXPECT_NEAR(glm::distance(truckPosition(), glm::vec3(10, 0, 5)), 0.0f, 1e-4f);
    EXPECT_TRUE(at("Items/L1")->activeInHierarchy());
    EXPECT_FALSE(at("Cover")->activeSelf());
}

// Index 9 lies past the six markers. The placement stops before it moves the truck or destroys any
// content, yet the markers are already hidden by then.
TEST_F(Placement, LevelWithoutMarkerHidesEveryMarkerAndKeepsTheCover) {
    PlayerPositionManager::currentLevel = 9;
    load({});
    host::LogCapture log;
    engine.runSeconds(0.3f, 0.02f);
    EXPECT_TRUE(log.contains("level index 9 has no start marker"));
    EXPECT_TRUE(at("Cover")->activeSelf());
    EXPECT_EQ(truckPosition(), glm::vec3(-3, 1, -7));
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(at("Markers/M" + std::to_string(i))->activeSelf());
        EXPECT_NE(at("Items/L" + std::to_string(i)), nullptr);
    }
}

// Index 4 has a marker among the six but no entry among the three content roots. Nothing matches
// it, so all three are destroyed, and the placement still finishes and lifts the cover.
TEST_F(Placement, LevelWithoutContentRootRemovesAllContent) {
    PlayerPositionManager::currentLevel = 4;
    load({.items = 3});
    engine.runSeconds(0.3f, 0.02f);
    EXPECT_FALSE(at("Cover")->activeSelf());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(at("Items/L" + std::to_string(i)), nullptr);
}

TEST_F(Placement, MissingTruckIsReportedNotDereferenced) {
    content.buildList({"level"});
    // Written by hand because placementScene puts a truck under the holder in every scene it
    // builds. The cover starts active here, so finding it inactive shows that the missing truck
    // does not stop it from being lifted.
    content.scene("level", R"({"objects": [
        {"name": "M0"}, {"name": "Holder"}, {"name": "Cover"},
        {"name": "Placement", "components": [{"type": "PlayerPositionManager", "fields": {
            "playerPositions": ["M0"], "playerHolder": "Holder", "blockOut": "Cover"}}]}]})");
    ASSERT_TRUE(engine.scenes().loadSceneNow("level"));
    host::LogCapture log;
    engine.runSeconds(0.3f, 0.02f);
    EXPECT_TRUE(log.contains("PlayerPositionManager on 'Placement': 'playerHolder' has no truck child"));
    EXPECT_FALSE(at("Cover")->activeSelf());
}

} // namespace
