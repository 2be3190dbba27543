/*
 * Asks the scene manager for the main menu by build index.
 */
#include "game/progress/LoadNextLevel.h"

#include "game/progress/SceneOrder.h"
#include "host/core/Engine.h"
#include "host/core/SceneManager.h"

void LoadNextLevel::start() {
    engine().scenes().loadScene(SceneOrder::mainMenu);
}
