/*
 * Both handlers overwrite the same saved GameMode value, so the last press wins.
 */
#include "game/menus/GameModeCotroller.h"

#include "game/progress/PrefKeys.h"
#include "host/core/Engine.h"

void GameModeCotroller::AloneGameMode() {
    PrefKeys::set(engine().prefs(), PrefKeys::GameMode, 0);
}
void GameModeCotroller::TeamGameMode() {
    PrefKeys::set(engine().prefs(), PrefKeys::GameMode, 1);
}
