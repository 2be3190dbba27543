/*
 * Shows a given text on the mission panel by driving GamePlayNotificationController from a timed
 * sequence, which fades the panel in, replaces its label and later hides it again.
 */
#include "game/combat/RuntimeNotification.h"

#include "game/combat/GamePlayNotificationController.h"
#include "game/progress/SceneRefs.h"
#include "host/core/Log.h"
#include "host/ui/Text.h"

host::Ref<RuntimeNotification> RuntimeNotification::share;

namespace {

GamePlayNotificationController* notifications(const host::Component& caller) {
    GamePlayNotificationController* controller = GamePlayNotificationController::_instace.get();
    if (!controller)
        host::logError(progress::describe(caller) + ": the scene has no GamePlayNotificationController");
    return controller;
}

} // namespace

void RuntimeNotification::awake() {
    share = this;
}

void RuntimeNotification::ShowRunTimeNotification(std::string Notification) {
    startSequence(showThenHide(std::move(Notification)));
}

void RuntimeNotification::HideRunTimeNotification() {
    if (GamePlayNotificationController* controller = notifications(*this))
        controller->HideGamePlayNotification();
}

// Takes the text by value so the coroutine owns it and does not depend on the caller's string.
host::Sequence RuntimeNotification::showThenHide(std::string text) {
    if (GamePlayNotificationController* controller = notifications(*this)) {
        controller->ShowRunTimeNotification();
        if (host::Text* label =
                progress::require(controller->_notificationText, *controller, "_notificationText"))
            label->text = text;
    }
    co_await host::WaitSeconds{showFor};
    // Looks the controller up again, because the one found before the wait may be gone by now; if
    // so, that is logged and nothing is hidden.
    HideRunTimeNotification();
}
