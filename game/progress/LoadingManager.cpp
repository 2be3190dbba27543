/*
 * Begins a background scene load in start and polls it from update, which moves the bar, sets the
 * ready text and releases the load. The shared load handle ties these steps together; while it is
 * null, update does nothing.
 */
#include "game/progress/LoadingManager.h"

#include "game/progress/SceneRefs.h"
#include "host/core/Engine.h"
#include "host/core/SceneManager.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

void LoadingManager::start() {
    // Missing references are reported once here; the per-frame code reads them with plain get(),
    // so it does not log on every frame.
    progress::require(fill, *this, "fill");
    progress::require(loadingText, *this, "loadingText");
    startLoading();
}

void LoadingManager::startLoading() {
    // An unknown scene name is logged by the scene manager; the overlay then stays up.
    asyncOper = engine().scenes().loadSceneAsync(LevelName);
    if (!asyncOper) return;
    asyncOper->allowActivation = false;
    startSequence(waitForLoad());
}

host::Sequence LoadingManager::waitForLoad() {
    // Nothing follows this wait, so its end triggers no step; the release comes from update.
    co_await host::WaitUntil{[this] { return asyncOper && asyncOper->isDone(); }};
}

void LoadingManager::update() {
    if (!asyncOper) return;
    const float progress = asyncOper->progress();
    if (host::Image* bar = fill.get()) bar->setFillAmount(progress);
    if (progress > 0.8f) READY();
    ActivateScene();
}

void LoadingManager::READY() {
    if (host::Text* text = loadingText.get()) text->text = "BE READY";
}

void LoadingManager::ActivateScene() {
    if (asyncOper) asyncOper->allowActivation = true;
}

void LoadingManager::bind(host::ClassBinder<LoadingManager>& b) {
    FIELD(b, loadingText);
    FIELD(b, LevelName);
    FIELD(b, fill);
    METHOD(b, startLoading);
    METHOD(b, READY);
    METHOD(b, ActivateScene);
}
