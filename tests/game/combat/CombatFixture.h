#pragma once
// Shared set-up of the combat tests: a throw-away content folder, a store, an engine with every
// class the fixture scenes name, and a mission scene whose objects and references mirror a
// shipped one (panels, labels, the typewriter, countdown, counter, notifications and the store
// controller on one controller object).
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/prefs/PrefsStore.h"
#include "tests/support/TestContent.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace combattest {

struct MissionOptions {
    int totalEnemies = 3;
    int taskTotal = 1;
    std::vector<std::string> failTexts{"fail A", "fail B", "fail C"};
    std::vector<std::string> timeTexts{"time A"};
    /// Missions 1 to 10 get their objective and win texts; missions past it have none.
    int textedMissions = 10;
    /// More root objects for the scene, as JSON array elements after the fixture's own.
    std::string extraObjects = {};
};

class CombatTest : public ::testing::Test {
protected:
    CombatTest();

    /// Writes the mission scene, saves "LevelNumber" = `mission`, loads it and runs its first frame.
    void startMission(int mission, const MissionOptions& options = {});
    /// A new application run on `store`: the engine goes, then the old store.
    void restart(std::unique_ptr<host::PrefsStore> store);
    /// Frames of 0.02 s for `seconds` of real time (at least one frame).
    void run(float seconds);

    host::SceneObject* at(const std::string& path) const;
    bool shown(const std::string& path) const { return at(path) && at(path)->activeSelf(); }
    std::string text(const std::string& path) const;
    int savedInt(const char* key) const { return prefs->getInt(key, 0); }

    testing_support::TestContent content;
    std::unique_ptr<host::PrefsStore> prefs = host::PrefsStore::openInMemory();
    std::unique_ptr<host::Engine> engine =
        std::make_unique<host::Engine>(host::EngineConfig{content.root().string(), prefs.get()});
};

/// JSON array text of quoted strings.
std::string stringList(const std::vector<std::string>& items);

} // namespace combattest
