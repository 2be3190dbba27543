/*
 * Builds a complete mission scene as JSON text, loads it into the test's engine and offers helpers
 * to step time and read labels. The constructor registers the component classes first, because the
 * scene refers to them by type name. startMission writes the scene, stores the mission number and
 * only then loads, so components find both when they start. A test that swaps the store with
 * restart gets an empty engine and has to start a mission again.
 */
#include "tests/game/combat/CombatFixture.h"

#include "game/combat/RegisterCombat.h"
#include "game/menus/ConnectionavailabiltyModified.h"
#include "host/anim/RegisterAnim.h"
#include "host/audio/RegisterAudio.h"
#include "host/core/Reflection.h"
#include "host/core/SceneManager.h"
#include "host/physics/RegisterPhysics.h"
#include "host/ui/RegisterUi.h"
#include "host/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace combattest {

// Turns {"a", "b"} into ["a", "b"] and an empty vector into []. Items go in unescaped, so a quote
// or backslash in one would break the scene's JSON.
std::string stringList(const std::vector<std::string>& items) {
    std::string s = "[";
    for (std::size_t i = 0; i < items.size(); ++i)
        s += (i ? ", \"" : "\"") + items[i] + "\"";
    return s + "]";
}

CombatTest::CombatTest() {
    host::registerUiClasses();
    host::registerAnimClasses();
    host::registerAudioClasses();
    host::registerPhysicsClasses();
    REGISTER_CLASS(host::ClassRegistry::instance(), ConnectionavailabiltyModified);
    registerCombatClasses();
}

void CombatTest::startMission(int mission, const MissionOptions& o) {
    std::vector<std::string> objectives, wins;
    // Only the first textedMissions missions get texts. A mission number above that has no entry
    // of its own in either list, which lets tests reach the case of a missing text.
    for (int m = 1; m <= o.textedMissions; ++m) {
        objectives.push_back("objective " + std::to_string(m));
        wins.push_back("win " + std::to_string(m));
    }
    std::string tasks, taskRefs;
    // All ten task objects are created, but the second reference is null. The null keeps its place
    // in the list, so Task3 is still found at index 2.
    for (int m = 1; m <= 10; ++m) {
        const std::string n = std::to_string(m), sep = m > 1 ? ", " : "";
        tasks += sep + R"({"name": "Task)" + n + R"(", "active": false})";
        // Mission 2 has no task object.
        taskRefs += sep + (m == 2 ? std::string("null") : "\"Tasks/Task" + n + "\"");
    }
    content.buildList({"mission"});
    // Fields refer to objects by their path in this same text, so renaming or moving an object
    // means changing each path that leads to it. The panels start inactive, so a test can tell
    // that the code under test opened one. extraObjects is pasted in as raw JSON objects separated
    // by commas, without a leading comma, since that is added here.
    content.scene("mission",
                  R"({"objects": [
        {"name": "UI", "children": [
            {"name": "GamePlay"},
            {"name": "Pause", "active": false},
            {"name": "LevelUp", "active": false, "children": [
                {"name": "Text", "components": [{"type": "Text"}]},
                {"name": "Next", "active": false}, {"name": "Home", "active": false}]},
            {"name": "LevelFailed", "active": false, "children": [
                {"name": "Text", "components": [{"type": "Text"}]}]},
            {"name": "Objective", "active": false, "children": [
                {"name": "Text", "components": [{"type": "Text"}]},
                {"name": "Ok", "active": false}]},
            {"name": "Notification", "active": false, "children": [
                {"name": "Label", "components": [{"type": "Text", "fields": {"text": "scene text"}},
                    {"type": "Animator", "fields": {"parameters": [
                        {"name": "Play"}, {"name": "FadeIN"}, {"name": "Fadeout"}]}}]}]},
            {"name": "TimerPanel", "active": false, "children": [
                {"name": "Label", "components": [{"type": "Text"}]}]},
            {"name": "Enemies", "components": [{"type": "Text"}]},
            {"name": "Score", "components": [{"type": "Text"}, {"type": "scoretext", "fields": {"ScoreText": "UI/Score"}}]}]},
        {"name": "LoadBack", "active": false},
        {"name": "LoadCurrent", "active": false},
        {"name": "Container", "active": false},
        {"name": "Tasks", "children": [)" +
                      tasks + R"(]},
        {"name": "Controller", "components": [
            {"type": "TypeWritter", "fields": {"OkButon": "UI/Objective/Ok"}},
            {"type": "GamePlayUIController", "fields": {
                "LoadingPanelBack": "LoadBack", "LoadingPanelCurrent": "LoadCurrent",
                "PausePanel": "UI/Pause", "GamePlayPanel": "UI/GamePlay", "levelUpPanel": "UI/LevelUp",
                "levelFailedPanel": "UI/LevelFailed", "LevelUpButtons": ["UI/LevelUp/Next", "UI/LevelUp/Home"],
                "LevelObjectPanel": "UI/Objective", "LevelContainer": "Container",
                "LevelObejctiveText": "UI/Objective/Text", "LevelUpText": "UI/LevelUp/Text",
                "LevelFailText": "UI/LevelFailed/Text",
                "LevelObjectiveTxts": )" +
                      stringList(objectives) + R"(, "LevelCompleteText": )" + stringList(wins) + R"(,
                "LevelFailText_Mines": ["mines"], "LevelFailText_Grenad": ["grenade"],
                "LevelFailText_Time": )" +
                      stringList(o.timeTexts) + R"(, "LevelFailTexts": )" + stringList(o.failTexts) + R"(}},
            {"type": "Timer", "fields": {"_TimerLabel": "UI/TimerPanel/Label", "TimerPanel": "UI/TimerPanel"}},
            {"type": "EnemyCounter", "fields": {"TotalEnemies": )" +
                      std::to_string(o.totalEnemies) + R"(, "TaskTotal": )" + std::to_string(o.taskTotal) +
                      R"(,
                "TotalEnemiesText": "UI/Enemies", "Tasks": [)" +
                      taskRefs + R"(]}},
            {"type": "GamePlayNotificationController", "fields": {
                "notificationPanel": "UI/Notification", "_notificationText": "UI/Notification/Label"}},
            {"type": "RuntimeNotification"},
            {"type": "StoreController"}]})" +
                      (o.extraObjects.empty() ? "" : ", " + o.extraObjects) + "]}");
    // Stored before the load so that components reading the mission number as they start get this
    // one and not the value of an earlier mission.
    prefs->setInt("LevelNumber", mission);
    // A failed load ends only startMission; the calling test goes on and has to cope with missing
    // objects.
    ASSERT_TRUE(engine->scenes().loadSceneNow("mission"));
    // One frame lets the components start before the test looks at them.
    engine->frame(0.02f);
}

void CombatTest::restart(std::unique_ptr<host::PrefsStore> store) {
    // The engine holds a plain pointer to the store, so it has to go before the store is replaced.
    // Object and component pointers taken from the old engine are invalid from here on.
    engine.reset();
    prefs = std::move(store);
    engine = std::make_unique<host::Engine>(host::EngineConfig{content.root().string(), prefs.get()});
}

// Converts seconds to whole frames of 0.02: run(0.5f) makes 25. Rounding keeps a float error from
// dropping a frame, and the lower bound means that even run(0) advances one frame.
void CombatTest::run(float seconds) {
    engine->runFrames(std::max(1, static_cast<int>(std::lround(seconds / 0.02f))), 0.02f);
}

host::SceneObject* CombatTest::at(const std::string& path) const {
    return engine->findPath(path);
}

// A missing object or label yields a marker holding the path instead of an empty string, so a
// failed comparison names the path and cannot be mistaken for a label that is blank.
std::string CombatTest::text(const std::string& path) const {
    host::SceneObject* object = at(path);
    host::Text* label = object ? object->getComponent<host::Text>() : nullptr;
    return label ? label->text : "<no label at " + path + ">";
}

} // namespace combattest
