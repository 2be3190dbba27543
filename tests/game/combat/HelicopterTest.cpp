/*
 * Places a helicopter with a trigger box in mission 7 and checks what happens when something
 * reaches it. The single enemy is cleared first, then a crate or the player is moved onto the
 * trigger and a few frames let the contact register. The results are read from the task counter,
 * the arrow, the rotors, the sound and the notification.
 */
#include "game/combat/Helicopter.h"
#include "game/combat/EnemyCounter.h"
#include "game/combat/GamePlayUIController.h"
#include "host/audio/AudioSource.h"
#include "host/core/Reflection.h"
#include "tests/game/combat/CombatFixture.h"

namespace {

/// Stands in for the scenery's spin component on a rotor: counts the frames it ran.
class RotorSpin : public host::Component {
public:
    // Stays 0 while the component is disabled, as both rotors are in the scene, so a count above 0
    // proves that the helicopter enabled it.
    int frames = 0;
    void update() override { ++frames; }
    static void bind(host::ClassBinder<RotorSpin>&) {}
};

class HelicopterTask : public combattest::CombatTest {
protected:
    // Registered before any scene loads, so that the type name in the scene JSON can be resolved.
    HelicopterTask() { REGISTER_CLASS(host::ClassRegistry::instance(), RotorSpin); }

    // Crate and player differ in tag and distance only. The trigger reaches 2 units from the
    // origin and they start 30 and 20 away, so neither touches it at load.
    void startWithHelicopter(int taskTotal) {
        startMission(7, {.totalEnemies = 1, .taskTotal = taskTotal, .extraObjects = R"(
            {"name": "Heli", "components": [
                {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [4, 4, 4]}},
                {"type": "AudioSource", "fields": {"playOnAwake": false}},
                {"type": "Helicopter", "fields": {"Heli": "Heli", "LargePropelar": "Heli/Large",
                    "SmallPropelar": "Heli/Small", "PointArrow": "Arrow"}}],
             "children": [
                {"name": "Large", "components": [{"type": "RotorSpin", "enabled": false}]},
                {"name": "Small", "components": [{"type": "RotorSpin", "enabled": false}]}]},
            {"name": "Arrow"},
            {"name": "Crate", "position": [30, 0, 0], "components": [
                {"type": "BoxCollider"}, {"type": "Rigidbody", "fields": {"isKinematic": true}}]},
            {"name": "Player", "tag": "Player", "position": [20, 0, 0], "components": [
                {"type": "BoxCollider"}, {"type": "Rigidbody", "fields": {"isKinematic": true}}]})"});
        // Attached before the player arrives, so the source has a clip to play.
        at("Heli")->getComponent<host::AudioSource>()->clip = host::AudioClip::silent("rotor", 5);
        GamePlayUIController::share->ObjectstartBtnClikck();
        EnemyCounter::_instance->EnemyDec();
    }
    // Moves the object to the helicopter's origin, then runs five frames.
    void driveIn(const std::string& path) {
        at(path)->transform().setPosition({0, 0, 0});
        run(0.1f);
    }
    int spun(const std::string& rotor) { return at(rotor)->getComponent<RotorSpin>()->frames; }
};

TEST_F(HelicopterTask, ReachingItStartsTheRotorsAndDoesTheTaskOnce) {
    // Two tasks leave one after the helicopter; counting it twice would reach 0 and win, which the
    // last checks rule out.
    startWithHelicopter(2);
    driveIn("Crate");
    EXPECT_EQ(EnemyCounter::_instance->TaskLeft, 2);
    EXPECT_TRUE(shown("Arrow"));
    EXPECT_EQ(spun("Heli/Large"), 0);

    driveIn("Player");
    EXPECT_EQ(EnemyCounter::_instance->TaskLeft, 1);
    EXPECT_FALSE(shown("Arrow"));
    EXPECT_GT(spun("Heli/Large"), 0);
    EXPECT_GT(spun("Heli/Small"), 0);
    EXPECT_TRUE(at("Heli")->getComponent<host::AudioSource>()->isPlaying());
    EXPECT_TRUE(shown("UI/Notification"));

    // Leaving and coming back does no second task.
    at("Player")->transform().setPosition({20, 0, 0});
    run(0.1f);
    driveIn("Player");
    EXPECT_EQ(EnemyCounter::_instance->TaskLeft, 1);
    EXPECT_FALSE(GamePlayUIController::share->LevelUpp);
}

TEST_F(HelicopterTask, TheLastTaskHidesTheNotificationAndWins) {
    startWithHelicopter(1);
    EXPECT_TRUE(shown("UI/Notification"));
    driveIn("Player");
    EXPECT_EQ(EnemyCounter::_instance->TaskLeft, 0);
    EXPECT_FALSE(shown("UI/Notification"));
    EXPECT_TRUE(GamePlayUIController::share->LevelUpp);
}

} // namespace
