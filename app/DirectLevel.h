#pragma once
// Starting a level straight from the command line (--level N), as if the player had come through
// the garage with the first truck and pressed level N, and telling how the level ended.
#include <string>

namespace host {
class Engine;
}

namespace app {

/// Publishes truck 0 and its saved stats (the first-run values where the garage never ran),
/// sets the current level to `levelNumber` - 1 and loads the level scene now. False (with the
/// reason logged) when the scene cannot be loaded.
bool startLevelDirectly(host::Engine& engine, int levelNumber);

enum class LevelOutcome { Playing, Completed, Failed, TimedOut };

/// Read from the level controller's end menus.
LevelOutcome levelOutcome();
const char* describe(LevelOutcome outcome);

} // namespace app
