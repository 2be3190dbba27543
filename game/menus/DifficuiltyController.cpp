/*
 * Saves the tier index from which LevelController picks its unlocked count.
 */
#include "game/menus/DifficuiltyController.h"

#include "game/progress/PrefKeys.h"
#include "host/core/Engine.h"

void DifficuiltyController::GameDifficulty(int index) {
    PrefKeys::set(engine().prefs(), PrefKeys::Difficulty, index);
}
