/*
 * Sets up the current level in one pass over the start markers: the others are hidden, and the
 * matching one gives the truck its pose. That match also runs the truck hook, prunes the level
 * content and lifts the cover. Waking publishes the instance and raises the cover, and start
 * delays the placement, so the cover stays up in between.
 */
#include "game/progress/PlayerPositionManager.h"

#include "game/progress/SceneRefs.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"

#include <string>

host::Ref<PlayerPositionManager> PlayerPositionManager::instance;
int PlayerPositionManager::currentLevel = 0;
void (*PlayerPositionManager::activateTruck)(host::Engine&) = nullptr;

void PlayerPositionManager::awake() {
    instance = this;
    if (testing) currentLevel = num;
    progress::setActive(blockOut, true, *this, "blockOut");
}

void PlayerPositionManager::start() {
    invoke("playerPosition", 0.2f);
}

void PlayerPositionManager::playerPosition() {
    setPlayerPosition(currentLevel);
}

void PlayerPositionManager::setPlayerPosition(int levelIndex) {
    bool placed = false;
    for (std::size_t i = 0; i < playerPositions.size(); ++i) {
        host::SceneObject* marker = playerPositions[i].get();
        // An index outside the list matches no marker: with 15 markers, index 15 hides all of
        // them, and the cover stays up.
        if (static_cast<int>(i) != levelIndex) {
            if (marker) marker->setActive(false);
            continue;
        }
        // Set before the references are checked, so an empty marker slot is reported by name
        // below, while the hook, content and cover steps still run.
        placed = true;
        host::SceneObject* holder = progress::require(playerHolder, *this, "playerHolder");
        host::SceneObject* truck = holder ? holder->child(0) : nullptr;
        if (holder && !truck)
            host::logError(progress::describe(*this) + ": 'playerHolder' has no truck child to place");
        if (truck && marker) {
            truck->transform().setPosition(marker->transform().position());
            truck->transform().setRotation(marker->transform().rotation());
        } else if (!marker) {
            progress::reportMissing(*this, "playerPositions/" + std::to_string(i));
        }
        if (activateTruck) activateTruck(engine());
        // The content follows currentLevel and the marker follows the argument; playerPosition
        // passes currentLevel, so there the two agree.
        showHideLevelItems(currentLevel);
        progress::setActive(blockOut, false, *this, "blockOut");
    }
    if (!placed)
        host::logError(progress::describe(*this) + ": level index " + std::to_string(levelIndex) +
                       " has no start marker (" + std::to_string(playerPositions.size()) +
                       " in 'playerPositions'); the truck stays unplaced");
}

// Destruction cannot be undone within the scene: after a call with 2, a call with 3 finds item 3
// gone and destroys item 2 as well.
void PlayerPositionManager::showHideLevelItems(int levelIndex) {
    for (std::size_t i = 0; i < levelItems.size(); ++i) {
        host::SceneObject* item = levelItems[i].get();
        if (!item) continue; // already removed by an earlier placement
        if (static_cast<int>(i) == levelIndex)
            item->setActive(true);
        else
            engine().destroy(item);
    }
}

void PlayerPositionManager::bind(host::ClassBinder<PlayerPositionManager>& b) {
    FIELD(b, playerPositions);
    FIELD(b, levelItems);
    FIELD(b, playerHolder);
    FIELD(b, blockOut);
    FIELD(b, testing);
    FIELD(b, num);
    // start names this method in a string for invoke, so a rename has to change both places.
    METHOD(b, playerPosition);
    METHOD(b, setPlayerPosition);
    METHOD(b, showHideLevelItems);
}
