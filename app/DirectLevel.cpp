/*
 * Starts a level by filling in the static selection state and then loading the play scene, and
 * reads the result back from the menus of the running GameManager. The statics are set before the
 * load, so that code starting with the scene finds them in place.
 */
#include "app/DirectLevel.h"

#include "game/garage/UP_GRADE.h"
#include "game/progress/GameManager.h"
#include "game/progress/PlayerPositionManager.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/SceneOrder.h"
#include "game/truck/TruckSwitchManager.h"
#include "host/core/Engine.h"
#include "host/core/SceneManager.h"
#include "host/core/SceneObject.h"

namespace app {

bool startLevelDirectly(host::Engine& engine, int levelNumber) {
    const host::PrefsStore& prefs = engine.prefs();
    // What the upgrade panel would publish for truck 0; before its first run the stats read as
    // the first-run values it would write.
    const bool initialised = PrefKeys::get(prefs, PrefKeys::firstTime) != 0;
    // Until the first-time flag is set, each stat reads as 0.4, whatever the store holds.
    auto stat = [&](PrefKeys::FloatKey key) { return initialised ? PrefKeys::get(prefs, key) : 0.4f; };
    UP_GRADE::SelectedHandling = stat(PrefKeys::handlingStat[0]);
    UP_GRADE::SelectedAccerlaration = stat(PrefKeys::accerlarationStat[0]);
    UP_GRADE::SelectedPower = stat(PrefKeys::powerStat[0]);
    UP_GRADE::SelectedNitro = stat(PrefKeys::nitroStat[0]);
    TruckSwitchManager::SELECTED_TRUCK = 0;
    PlayerPositionManager::currentLevel = levelNumber - 1;
    const std::string scene = engine.scenes().nameAt(SceneOrder::firstPlayScene);
    // An empty scene name gives false without a load being tried.
    return !scene.empty() && engine.scenes().loadSceneNow(scene);
}

LevelOutcome levelOutcome() {
    const GameManager* run = GameManager::instance.get();
    // Without a GameManager there is no result to read, which counts as still playing.
    if (!run) return LevelOutcome::Playing;
    auto shown = [](const host::Ref<host::SceneObject>& menu) { return menu && menu->activeInHierarchy(); };
    // The order decides when several menus show at once: completed wins over timed out, and timed
    // out over failed.
    if (shown(run->levelCompleteMenu)) return LevelOutcome::Completed;
    if (shown(run->timesUp)) return LevelOutcome::TimedOut;
    if (shown(run->levelFailedMenu)) return LevelOutcome::Failed;
    return LevelOutcome::Playing;
}

const char* describe(LevelOutcome outcome) {
    switch (outcome) {
    case LevelOutcome::Playing:
        return "still playing";
    case LevelOutcome::Completed:
        return "completed";
    case LevelOutcome::Failed:
        return "failed";
    case LevelOutcome::TimedOut:
        return "timed out";
    }
    return "?";
}

} // namespace app
