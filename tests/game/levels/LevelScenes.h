#pragma once
// The level-select screen and the combat missions' tier select as fixture scenes, and an engine
// over them with the saved store in memory.
#include "host/core/Engine.h"
#include "host/prefs/PrefsStore.h"
#include "tests/support/TestContent.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace levelstest {

struct SceneOptions {
    int buttons = 14;    ///< level buttons given to LevelLockManager (levels two on)
    float scroll = 0.5f; ///< the scroll bar's starting value
    int tierButtons = 10;
    int lockImages = 10;
    int maxLevel = 10;
};

/// Build list "splash", "startMenu", "garage", "levelSelect", "level", "missions".
void writeLevelContent(const testing_support::TestContent& content, const SceneOptions& options = {});

class LevelsTest : public ::testing::Test {
protected:
    LevelsTest();

    /// Writes the content, loads `scene` and runs its first frame (every component started).
    void open(const std::string& scene, const SceneOptions& options = {});
    host::SceneObject* at(const std::string& path) const { return engine.findPath(path); }
    bool shown(const std::string& path) const;
    bool interactable(const std::string& path) const;
    bool runUntilScene(const std::string& name, int limit = 30);

    testing_support::TestContent content;
    std::unique_ptr<host::PrefsStore> prefs = host::PrefsStore::openInMemory();
    host::Engine engine{{content.root().string(), prefs.get()}};
};

} // namespace levelstest
