/*
 * Makes both level-select components known to the shared class registry, which needs their full
 * class definitions.
 */
#include "game/levels/RegisterLevels.h"

#include "game/levels/LevelController.h"
#include "game/levels/LevelLockManager.h"
#include "host/core/Reflection.h"

void registerLevelsClasses() {
    auto& registry = host::ClassRegistry::instance();
    REGISTER_CLASS(registry, LevelLockManager);
    REGISTER_CLASS(registry, LevelController);
}
