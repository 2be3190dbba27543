/*
 * Handlers for menu buttons: two jump straight to a fixed scene taken from the shared SceneOrder
 * constants, one switches a panel on. They are registered by name in bind, so a renamed handler
 * needs its scene bindings changed too.
 */
#include "game/progress/loadNextScene.h"

#include "game/progress/SceneOrder.h"
#include "game/progress/SceneRefs.h"
#include "host/core/Engine.h"
#include "host/core/SceneManager.h"

void loadNextScene::PlayBtnClick() {
    engine().scenes().loadScene(SceneOrder::garage);
}

void loadNextScene::BackBtnClick() {
    engine().scenes().loadScene(SceneOrder::mainMenu);
}

void loadNextScene::ShowDailyRewardPanel() {
    progress::setActive(DailyRewardPanel, true, *this, "DailyRewardPanel");
}

void loadNextScene::RevealAchievement(int /*index*/) {}

void loadNextScene::bind(host::ClassBinder<loadNextScene>& b) {
    FIELD(b, DailyRewardPanel);
    METHOD(b, PlayBtnClick);
    METHOD(b, BackBtnClick);
    METHOD(b, ShowDailyRewardPanel);
    METHOD(b, RevealAchievement);
}
