#pragma once
// An engine over a throw-away content folder holding the garage scene, with the saved store in
// memory, and short ways to read the screen.
#include "game/garage/UP_GRADE.h"
#include "game/garage/vehicleLockManager.h"
#include "host/core/Engine.h"
#include "host/prefs/PrefsStore.h"
#include "tests/game/garage/GarageScene.h"
#include "tests/support/TestContent.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace garagetest {

class GarageTest : public ::testing::Test {
protected:
    GarageTest();

    /// Writes and loads the garage, then runs its first frame (every component started).
    void open(const GarageOptions& options = {});

    vehicleLockManager& garage() { return *vehicleLockManager::instance; }
    UP_GRADE& panel() { return *UP_GRADE::instance; }
    bool shown(const std::string& path);
    std::string text(const std::string& path);
    float slider(const std::string& path);
    int savedInt(const std::string& key) const { return prefs->getInt(key, 0); }
    float savedFloat(const std::string& key) const { return prefs->getFloat(key, 0.0f); }
    int cash() const;
    void setCash(int value);

    testing_support::TestContent content;
    std::unique_ptr<host::PrefsStore> prefs = host::PrefsStore::openInMemory();
    host::Engine engine{{content.root().string(), prefs.get()}};
};

} // namespace garagetest
