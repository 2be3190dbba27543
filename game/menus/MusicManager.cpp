/*
 * The first live instance claims the static reference and a later copy destroys its own object;
 * from then on each frame either renews the object's survival across scene loads or removes it.
 */
#include "game/menus/MusicManager.h"

#include "game/progress/SceneOrder.h"
#include "host/core/Engine.h"
#include "host/core/SceneManager.h"
#include "host/core/SceneObject.h"

host::Ref<MusicManager> MusicManager::instance;

void MusicManager::start() {
    if (MusicManager* live = instance.get(); live && live != this) {
        engine().destroy(&object());
        return;
    }
    instance = this;
}

void MusicManager::update() {
    // A copy rejected in start() must not go on to mark its root as surviving the next load.
    if (object().destroyRequested()) return;
    if (engine().scenes().activeBuildIndex() >= SceneOrder::firstPlayScene)
        engine().destroy(&object());
    else
        engine().dontDestroyOnLoad(*object().root());
}
