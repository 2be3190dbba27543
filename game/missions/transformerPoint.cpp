/*
 * Switches the body of each truck that enters and, when `action` is set, runs a timed shot.
 * PlayAction swaps the driving camera for the action one and slows time; resetAll, due after
 * kShotSeconds, reverses that and deactivates the point. `b` carries the truck from the trigger to
 * the camera's aim, so it has to be set before PlayAction.
 */
#include "game/missions/transformerPoint.h"

#include "game/garage/bodies.h"
#include "game/missions/TruckBodies.h"
#include "game/missions/lookat.h"
#include "game/progress/SceneRefs.h"
#include "host/core/Engine.h"
#include "host/core/Log.h"
#include "host/core/SceneObject.h"

namespace {
constexpr float kShotTimeScale = 0.2f;
constexpr float kShotSeconds = 1.0f; ///< game seconds
constexpr float kHideAgainSeconds = 2.0f;
} // namespace

void transformerPoint::onTriggerEnter(host::Collider& other) {
    // Overwritten on each entry: a collider that leads to no truck leaves `b` null.
    b = missions::truckBodies(other);
    if (!b) return;
    b->changeCar();
    if (!action) return;
    PlayAction();
    invoke("resetAll", kShotSeconds);
}

void transformerPoint::PlayAction() {
    if (host::SceneObject* camera = progress::require(actionCamera, *this, "actionCamera")) {
        // A null `b` clears the target instead of keeping an old one; without a lookat the camera
        // is still shown.
        if (auto* aim = camera->getComponent<lookat>())
            aim->target = b ? &b->object() : nullptr;
        else
            host::logError(progress::describe(*this) + ": 'actionCamera' '" + camera->path() +
                           "' has no lookat component to aim at the truck");
        camera->setActive(true);
    }
    progress::setActive(drivingCamera, false, *this, "drivingCamera");
    engine().setTimeScale(kShotTimeScale);
}

void transformerPoint::resetAll() {
    progress::setActive(actionCamera, false, *this, "actionCamera");
    progress::setActive(drivingCamera, true, *this, "drivingCamera");
    object().setActive(false);
    engine().setTimeScale(1.0f);
    invoke("hideMe", kHideAgainSeconds);
}

void transformerPoint::hideMe() {
    object().setActive(false);
}

void transformerPoint::bind(host::ClassBinder<transformerPoint>& binder) {
    FIELD(binder, actionCamera);
    FIELD(binder, drivingCamera);
    FIELD(binder, b);
    FIELD(binder, action);
    METHOD(binder, PlayAction);
    METHOD(binder, resetAll);
    METHOD(binder, hideMe);
}
