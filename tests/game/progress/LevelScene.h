#pragma once
// The fixture level scene of the level-run tests: a level controller and countdown wired to
// menus, loading overlays, a music and a tick source, and the placement of six levels, plus the
// menus' scenes around it in the game's build order.
#include "tests/support/TestContent.h"

#include <string>

namespace progresstest {

struct LevelSceneOptions {
    std::string data = "levels"; ///< the gameEmpire asset both components name
    int howManyLevels = 15;
    float tickSoundStartAt = 10;
};

/// Writes the build list (splash, startMenu, garage, levelSelect, level), the scenes, the data
/// assets "levels" (15 limits: 90, 3, 12, then 100 + index; 12 objectives "objective <index>")
/// and "short" (2 limits, 2 objectives), and the clips "bg", "win" and "tick".
void writeLevelContent(const testing_support::TestContent& content, const LevelSceneOptions& options = {});

/// A mono 16-bit PCM WAV file of `seconds` of silence.
std::string silentWav(float seconds);

} // namespace progresstest
