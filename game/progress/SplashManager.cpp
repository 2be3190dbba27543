/*
 * Schedules the main menu on start and opens it by scene name.
 */
#include "game/progress/SplashManager.h"

#include "game/progress/SceneOrder.h"
#include "host/core/Engine.h"
#include "host/core/SceneManager.h"

void SplashManager::start() {
    invoke("startGame", 4.0f);
}

void SplashManager::startGame() {
    engine().scenes().loadScene(SceneOrder::mainMenuName);
}

void SplashManager::bind(host::ClassBinder<SplashManager>& b) {
    // Must stay spelled like the string start hands to invoke.
    METHOD(b, startGame);
}
