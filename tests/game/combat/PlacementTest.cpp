// Combat-mission placement by the saved mission number, through a real scene load.
#include "game/combat/EnemyCounter.h"
#include "tests/game/combat/CombatFixture.h"

#include <gtest/gtest.h>

namespace combattest {
namespace {

// Builds ten poses and ten hidden contents whose transforms reveal their index: pose 3 stands at x
// = 3, turned 30 degrees. The text starts without a comma because the fixture appends it as
// further array elements.
std::string placementObjects() {
    std::string poses, contents, posesRefs, contentRefs;
    for (int i = 0; i < 10; ++i) {
        const std::string n = std::to_string(i), sep = i ? ", " : "";
        poses += sep + R"({"name": "Pose)" + n + R"(", "position": [)" + n + R"(, 0, 0], "rotation": [0, )" +
                 std::to_string(10 * i) + R"(, 0]})";
        contents += sep + R"({"name": "Content)" + n + R"(", "active": false})";
        // References are full paths from the root, so they must match the parent names used below.
        posesRefs += sep + "\"Poses/Pose" + n + "\"";
        contentRefs += sep + "\"Contents/Content" + n + "\"";
    }
    return R"({"name": "Poses", "children": [)" + poses + R"(]},
        {"name": "Contents", "children": [)" +
           contents + R"(]},
        {"name": "Soldier"}, {"name": "Sniper"}, {"name": "Spare"},
        {"name": "Placement", "components": [{"type": "playerPositionHoldar", "fields": {
            "Players": ["Soldier", "Sniper", "Spare"], "ActiveTruck": "Soldier",
            "PlayerPositions": [)" +
           posesRefs + R"(], "LevelScontent": [)" + contentRefs + R"(]}}]})";
}

class CombatPlacement : public CombatTest {};

TEST_F(CombatPlacement, MissionFourPlacesAtPoseThreeWithItsContentAndTotals) {
    // Saved before the load, because the selection is made while the scene starts.
    prefs->setInt("SlectedWeaponIndex", 1);
    startMission(4, {.extraObjects = placementObjects()});
    // Mission 4 uses index 3, since missions count from 1 and the lists from 0. The soldier is
    // placed even though the weapon selection hides it.
    EXPECT_EQ(at("Soldier")->transform().position(), glm::vec3(3, 0, 0));
    EXPECT_NEAR(at("Soldier")->transform().eulerAngles().y, 30, 1e-3);
    EXPECT_TRUE(shown("Contents/Content3"));
    EXPECT_FALSE(shown("Contents/Content2"));
    const EnemyCounter* counter = EnemyCounter::_instance.get();
    ASSERT_NE(counter, nullptr);
    // The mission's own totals replace the fixture's 3 enemies and 1 task.
    EXPECT_EQ(counter->TotalEnemies, 4);
    EXPECT_EQ(counter->TaskTotal, 2);
    EXPECT_EQ(counter->EnemiesLeft, 4);
    // Selection: the chosen entry is shown, the others visited hidden, the last one untouched.
    EXPECT_FALSE(shown("Soldier"));
    EXPECT_TRUE(shown("Sniper"));
    EXPECT_TRUE(shown("Spare"));
}

TEST_F(CombatPlacement, MissionNumbersOutsideOneToTenPlaceNothing) {
    for (int mission : {0, 11}) {
        startMission(mission, {.totalEnemies = 9, .taskTotal = 0, .extraObjects = placementObjects()});
        EXPECT_EQ(at("Soldier")->transform().position(), glm::vec3(0, 0, 0)) << mission;
        EXPECT_EQ(EnemyCounter::_instance->TotalEnemies, 9) << mission;
        // Pose 0 also lies at the origin, so the position alone could not tell a placement there
        // from none. Hidden contents, Content0 included, settle it.
        for (int i = 0; i < 10; ++i)
            EXPECT_FALSE(shown("Contents/Content" + std::to_string(i)));
    }
}

TEST_F(CombatPlacement, MissionOneBuysItsSuppliesOnlyOnce) {
    startMission(1, {.extraObjects = placementObjects()});
    EXPECT_EQ(savedInt("PlayerLevel1Once"), 1);
    EXPECT_EQ(savedInt("TotalGernades"), 2);
    EXPECT_EQ(savedInt("HealthBoxes"), 1);
    // The second load uses the same store, where "PlayerLevel1Once" is already set, so the
    // supplies do not grow to 4 and 2.
    startMission(1, {.extraObjects = placementObjects()});
    EXPECT_EQ(savedInt("TotalGernades"), 2);
    EXPECT_EQ(savedInt("HealthBoxes"), 1);
}

} // namespace
} // namespace combattest
