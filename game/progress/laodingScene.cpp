#include "game/progress/laodingScene.h"

#include "game/progress/SceneRefs.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneManager.h"
#include "host/ui/Image.h"

void laodingScene::start() {
    startSequence(loadInBackground());
}

host::Sequence laodingScene::loadInBackground() {
    host::logDebug("Code over Loading");
    host::logDebug("No error over");
    // A build index outside the build list is logged by the scene manager; the overlay stays up.
    AsyOp = engine().scenes().loadSceneAsync(LoadingSceneIndex);
    if (!AsyOp) co_return;
    AsyOp->allowActivation = false;
    progress::require(_LoadingBar, *this, "_LoadingBar");
    while (!AsyOp->isDone()) {
        host::Image* bar = _LoadingBar.get();
        if (bar) bar->setFillAmount(AsyOp->progress());
        // Exactly 0.9 is where a held-back load stops once the scene is built: nothing is left
        // but activation.
        if (AsyOp->progress() == 0.9f) {
            if (bar) bar->setFillAmount(1.0f);
            AsyOp->allowActivation = true;
        }
        co_await host::NextFrame{};
    }
}

void laodingScene::bind(host::ClassBinder<laodingScene>& b) {
    FIELD(b, _LoadingBar);
    FIELD(b, LoadingSceneIndex);
}
