#pragma once
// The content folder the game ships, loaded by an engine with every component class registered,
// a fresh in-memory store and a fixed device (so links and reachability never reach the OS).
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/prefs/PrefsStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace host {
class SceneObject;
}

namespace content_test {

/// content/ of the source tree.
std::string contentRoot();
/// The scene names of content/build.json, in build order.
std::vector<std::string> buildList();
/// Registers every component class of the game, once per process.
void registerEverything();
/// Lines at warning level or above, one per line, for failure messages.
std::string warningsAndErrors(const host::LogCapture& capture);

class ShippedContent : public ::testing::Test {
protected:
    ShippedContent();

    /// The object at `path` in the running scenes; null (and a failure) when there is none.
    host::SceneObject* find(const std::string& path);
    /// Presses the button as the player would; fails the test if it does not fire.
    void click(const std::string& path);
    /// Runs frames until the scene `name` is the running one, at most `seconds` of them.
    bool runUntilScene(const std::string& name, float seconds = 5);

    std::unique_ptr<host::PrefsStore> prefs = host::PrefsStore::openInMemory();
    host::Engine engine{{contentRoot(), prefs.get()}};
};

} // namespace content_test
