/*
 * Enters this subsystem's component classes in the shared class registry. A further component
 * needs both its header included here and its own line in the list.
 */
#include "game/progress/RegisterProgress.h"

#include "game/progress/GameManager.h"
#include "game/progress/LoadNextLevel.h"
#include "game/progress/Loading.h"
#include "game/progress/LoadingManager.h"
#include "game/progress/PlayerPositionManager.h"
#include "game/progress/SplashManager.h"
#include "game/progress/TimeManager.h"
#include "game/progress/laodingScene.h"
#include "game/progress/loadNextScene.h"
#include "host/core/Reflection.h"

void registerProgressClasses() {
    // Bound by reference, so the entries land in the shared registry and not in a copy.
    auto& registry = host::ClassRegistry::instance();
    REGISTER_CLASS(registry, GameManager);
    REGISTER_CLASS(registry, TimeManager);
    REGISTER_CLASS(registry, PlayerPositionManager);
    REGISTER_CLASS(registry, SplashManager);
    REGISTER_CLASS(registry, LoadingManager);
    REGISTER_CLASS(registry, laodingScene);
    // LoadNextLevel and Loading do the same on start but are separate classes, so each has its own
    // entry.
    REGISTER_CLASS(registry, LoadNextLevel);
    REGISTER_CLASS(registry, Loading);
    REGISTER_CLASS(registry, loadNextScene);
}
