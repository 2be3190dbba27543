/*
 * Activates one child of its object, chosen by the current level index, once at start or again
 * when the bound method is called.
 */
#include "game/missions/cargoManager.h"

#include "game/progress/PlayerPositionManager.h"
#include "game/progress/SceneRefs.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"

void cargoManager::start() {
    activeCargo();
}

void cargoManager::activeCargo() {
    const auto level = PlayerPositionManager::currentLevel;
    // With 3 children, levels 0 to 2 pass and 3 is logged. The sign is tested before the cast to
    // an unsigned index.
    if (level < 0 || static_cast<std::size_t>(level) >= object().childCount()) {
        host::logError(progress::describe(*this) + ": no cargo set for level index " + std::to_string(level) +
                       " (it has " + std::to_string(object().childCount()) + ")");
        return;
    }
    object().child(static_cast<std::size_t>(level))->setActive(true);
}

void cargoManager::bind(host::ClassBinder<cargoManager>& b) {
    METHOD(b, activeCargo);
}
