#pragma once
// A level reached as a player reaches it: the splash brings up the menus, the garage hands its
// first truck (and its stats) on to the level select, and the level's card is pressed there.
#include "tests/content/ShippedContent.h"

#include <string>

namespace content_test {

class LevelFixture : public ShippedContent {
protected:
    static constexpr float kDelta = 1.0f / 60;
    static constexpr int kStartCash = 250;

    /// Opens level `level` (1-based, as on its card) with `kStartCash` in the store and the level
    /// unlocked; false (and a failure) when a screen on the way does not come up.
    bool openLevel(int level);
    /// The time limit of level index `levelIndex` in the level data; 0 (and a failure) without one.
    int timeLimit(int levelIndex);
    bool shown(const std::string& path);
    /// Taps START and the objective's OK, as a player does to begin.
    void beginRun();
};

} // namespace content_test
