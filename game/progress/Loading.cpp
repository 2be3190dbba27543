/*
 * Loads the main menu by its build index on start.
 */
#include "game/progress/Loading.h"

#include "game/progress/SceneOrder.h"
#include "host/core/Engine.h"
#include "host/core/SceneManager.h"

void Loading::start() {
    engine().scenes().loadScene(SceneOrder::mainMenu);
}
